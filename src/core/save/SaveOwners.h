#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/save/SaveRecord.h"
#include "core/save/ServerDataType.h"
#include "core/timer/ClockSet.h"

/// What the save service needs of the managers that own its records. The composition root in core/app answers.
namespace Zorvik::SaveOwners {

std::unique_ptr<SaveRecord> MakeRecord(ServerDataType type);
/// Has the owner of that type copy its live state into the record.
void CopyState(ServerDataType type);
void CopyAllState();
/// Has every owner take its freshly loaded record.
void HandOver();
/// Has the owners that judge today, or a period, from a saved moment do so once the start has looked at the clock.
void JudgeMoments();
/// Has every owner of a saved moment move it with a clock that was set, and save it.
void ShiftMoments(const ClockSet& set);
/// What a new player is given.
struct FirstRun {
  bool book = true;
  bool items = true;
  bool lives = true;
};
void SetUpFirstRun(const FirstRun& parts);
/// Restarts the owners after the data were cleared.
void Restart();

std::vector<int> BookIds();
/// Has every book write its own file.
void SaveBooks();

}  // namespace Zorvik::SaveOwners

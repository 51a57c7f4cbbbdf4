#pragma once

#include <functional>

#include "match3/board/GridPosition.h"
#include "match3/board/LevelObject.h"
#include "match3/cells/EliminateReason.h"

namespace Zorvik::Match3Core {

class PropManager final : public LevelObject {
public:
  bool HasSelectedByButterfly() const;
  void Tool_RowTrigger(EliminateReason reason, GridPosition selfPos, std::function<void()> dieAction);
  void Tool_ColTrigger(EliminateReason reason, GridPosition selfPos, std::function<void()> dieAction);
  void BombBeTrigger(EliminateReason reason, GridPosition selfPos, std::function<void()> dieAction);
  void ButterflyTrigger(EliminateReason reason, GridPosition selfPos, std::function<void()> dieAction);
  void SameTrigger(EliminateReason reason, GridPosition selfPos, std::function<void()> dieAction);
  void TriggerAroundCells(GridPosition selfPos, EliminateReason reason, EliminateReasonType dieCellReason);
  bool HasSelectedByButterfly(GridPosition pos) const;
};

}  // namespace Zorvik::Match3Core

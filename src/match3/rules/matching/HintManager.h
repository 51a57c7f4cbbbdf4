#pragma once

#include "engine/routine/Routine.h"
#include "match3/board/LevelObject.h"
#include "match3/rules/matching/MoveSearch.h"

namespace Zorvik::Match3Core {

/// Watches the calm board: points at a move after a while, and reshuffles the pieces when there is none.
class HintManager final : public LevelObject {
public:
  void LateUpdate();
  /// Stops the display; the wait for the next one starts anew.
  void CancelHint();
  /// The move on display, or else the best one now. Nothing before the board was first searched.
  std::optional<HintGrid> GetCurrentHintGrid() const;
  /// Input is off until the pieces have arrived. When no order of them is playable, the plain pieces are given fresh
  /// colours instead; when none of those is playable either, every piece stays as it was.
  void ShuffleGrids();

private:
  Routine ShowHintRoutine(HintGrid hint) const;
  void AnimationShuffle(const std::vector<GridPosition>& positions);

  /// What the search of this calm spell has found; empty before it.
  std::vector<HintGrid> hintGrids_;
  std::optional<HintGrid> curHintGrid_;
  RoutineHandle showHintRoutine_;
  float calmTime_ = 0;
  bool hasSearched_ = false;
};

}  // namespace Zorvik::Match3Core

#pragma once

#include "match3/board/Grid.h"
#include "match3/cells/Cell.h"

namespace Zorvik::Match3Core {

/// A piece that a match has locked and will hit. A blast may remove it first; whatever then takes its place is spared.
class MatchedPiece {
public:
  explicit MatchedPiece(Grid& grid) : grid_(grid), use_(grid.GetMiddleCell()->Use()) {}

  Grid& GetGrid() const { return *grid_; }
  /// Empty once the piece has left the board.
  Ref<MiddleCell> Cell() const { return use_.IsAlive() ? grid_->GetMiddleCell() : nullptr; }

  void Hit(const EliminateReason& reason) const {
    // A grid that is still locked for the match is hit in any case, for it is the hit that releases the lock.
    if (Cell() || grid_->GetLockType() == LockReasonType::eliminating) grid_->BeTriggered(reason, true);
  }

private:
  Ref<Grid> grid_;
  Owner use_;
};

}  // namespace Zorvik::Match3Core

#pragma once

#include "match3/cells/Cell.h"

namespace Zorvik::Match3Core {

/// The letter and the key: they ride down the board, and leave it only at an exit or under the hammer.
class Cell_collection final : public MiddleCell {
public:
  using MiddleCell::MiddleCell;

  void BeTriggered(EliminateReason reason, GridPosition selfPos) override;

private:
  void Die(GridPosition selfPos) override { LeaveBoard(selfPos); }
};

using Cell_collection1 = Cell_collection;
using Cell_collection2 = Cell_collection;

/// The label that is worth five more moves.
class Cell_add_step5 final : public CollectCell {
public:
  using CollectCell::CollectCell;

  void BeTriggered(EliminateReason reason, GridPosition selfPos) override;
};

/// A label that counts toward a goal. No level has one, so no pool makes it.
class Cell_collect_type1 final : public CollectCell {
public:
  using CollectCell::CollectCell;

  void BeTriggered(EliminateReason reason, GridPosition selfPos) override;
};

}  // namespace Zorvik::Match3Core

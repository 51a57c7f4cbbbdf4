#pragma once

#include "match3/cells/Cell.h"

namespace Zorvik::Match3Core {

/// Oil over a piece, part of the level's oil area. It shields the piece, and stops a timer bomb under it.
class Cell_oil final : public TopObstacleCell {
public:
  using TopObstacleCell::TopObstacleCell;

  void BeTriggered(EliminateReason reason, GridPosition selfPos) override;
  void ClickAnim() override;

private:
  void Die(GridPosition selfPos) override;
};

/// A bubble of oil that travels with its piece. Matches beside it count only for pieces that heed them themselves.
class Cell_moveoil final : public TopObstacleCell {
public:
  using TopObstacleCell::TopObstacleCell;

  void BeTriggered(EliminateReason reason, GridPosition selfPos) override;
  void ClickAnim() override;

private:
  void Die(GridPosition selfPos) override;
};

}  // namespace Zorvik::Match3Core

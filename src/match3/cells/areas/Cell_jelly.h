#pragma once

#include "match3/cells/Cell.h"

namespace Zorvik::Match3Core {

/// One or two layers of jelly under a piece. Matches on it and blasts that pass clear a layer each.
class Cell_jelly final : public BottomObstacleCell {
public:
  using BottomObstacleCell::BottomObstacleCell;

  void SetInBoard(const Ref<Node>& parent) override;
  void BeTriggered(EliminateReason reason, GridPosition selfPos) override;

private:
  void Die(GridPosition selfPos) override;
};

}  // namespace Zorvik::Match3Core

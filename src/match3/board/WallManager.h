#pragma once

#include <vector>

#include "match3/board/GridPosition.h"
#include "match3/board/LevelObject.h"

namespace Zorvik::Match3Core {

/// The bars between neighbouring grids, across which nothing falls, slides or is swapped.
class WallManager final : public LevelObject {
public:
  void AddWall(GridPosition pos1, GridPosition pos2) { walls_.push_back({pos1, pos2}); }
  bool HaveWallAdjacent(GridPosition pos1, GridPosition pos2) const;

  /// For straight and diagonal neighbours. A level without walls allows anything, even leaving the board.
  bool CanMove(GridPosition self, GridPosition to) const;
  bool CanMoveTopLeft(GridPosition self, GridPosition topLeft) const;
  bool CanMoveTopRight(GridPosition self, GridPosition topRight) const;

private:
  struct WallData {
    GridPosition position1;
    GridPosition position2;
  };

  bool CanPassCorner(GridPosition lower, GridPosition upper, GridPosition sideways) const;

  std::vector<WallData> walls_;
};

}  // namespace Zorvik::Match3Core

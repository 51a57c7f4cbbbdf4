#pragma once

#include "match3/board/LevelObject.h"
#include "match3/board/Walls.h"

namespace Zorvik::Match3Core {

/// The bars between neighbouring grids, across which nothing falls, slides or is swapped.
class WallManager final : public LevelObject {
public:
  void AddWall(GridPosition pos1, GridPosition pos2) { walls_.Add(pos1, pos2); }
  bool HaveWallAdjacent(GridPosition pos1, GridPosition pos2) const { return walls_.Between(pos1, pos2); }

  /// For straight and diagonal neighbours. A level without walls allows anything, even leaving the board.
  bool CanMove(GridPosition self, GridPosition to) const;
  bool CanMoveTopLeft(GridPosition self, GridPosition topLeft) const { return walls_.LetPassTopLeft(self, topLeft); }
  bool CanMoveTopRight(GridPosition self, GridPosition topRight) const {
    return walls_.LetPassTopRight(self, topRight);
  }

private:
  Walls walls_;
};

}  // namespace Zorvik::Match3Core

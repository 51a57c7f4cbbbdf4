#pragma once

#include <vector>

#include "match3/board/GridPosition.h"

namespace Zorvik::Match3Core {

/// Bars on the edges between neighbouring grids, and what they let pass. It needs no board, so that a level file can
/// be judged before one is built.
class Walls {
public:
  void Add(GridPosition pos1, GridPosition pos2) { walls_.push_back({pos1, pos2}); }
  bool Empty() const { return walls_.empty(); }
  /// Either way round.
  bool Between(GridPosition pos1, GridPosition pos2) const;

  /// For straight and diagonal neighbours. A diagonal is judged from its lower grid.
  bool LetPass(GridPosition self, GridPosition to) const;
  bool LetPassTopLeft(GridPosition self, GridPosition topLeft) const;
  bool LetPassTopRight(GridPosition self, GridPosition topRight) const;

private:
  struct Wall {
    GridPosition position1;
    GridPosition position2;
  };

  bool LetPassCorner(GridPosition lower, GridPosition upper, GridPosition sideways) const;

  std::vector<Wall> walls_;
};

}  // namespace Zorvik::Match3Core

#include "match3/board/WallManager.h"

#include <algorithm>

#include "match3/board/Board.h"
#include "match3/board/Managers.h"

namespace Zorvik::Match3Core {

bool WallManager::HaveWallAdjacent(GridPosition pos1, GridPosition pos2) const {
  return std::ranges::any_of(walls_, [&](const WallData& wall) {
    return (wall.position1 == pos1 && wall.position2 == pos2) || (wall.position1 == pos2 && wall.position2 == pos1);
  });
}

bool WallManager::CanMove(GridPosition self, GridPosition to) const {
  if (walls_.empty()) return true;
  if (!Managers::board->IsVaildPos(self) || !Managers::board->IsVaildPos(to)) return false;

  const GridPosition step = to - self;
  if (std::ranges::count(GridPosition::fourNeighbours, step) > 0) return !HaveWallAdjacent(self, to);
  if (step == GridPosition::topLeft) return CanMoveTopLeft(self, to);
  if (step == GridPosition::bottomRight) return CanMoveTopLeft(to, self);
  if (step == GridPosition::topRight) return CanMoveTopRight(self, to);
  return CanMoveTopRight(to, self);
}

bool WallManager::CanMoveTopLeft(GridPosition self, GridPosition topLeft) const {
  return CanPassCorner(self, topLeft, GridPosition::left);
}

bool WallManager::CanMoveTopRight(GridPosition self, GridPosition topRight) const {
  return CanPassCorner(self, topRight, GridPosition::right);
}

// One wall at the corner never blocks. More do, unless two of them close off one of the grids beside the way.
bool WallManager::CanPassCorner(GridPosition lower, GridPosition upper, GridPosition sideways) const {
  const bool besideLower = HaveWallAdjacent(lower, lower + sideways);
  const bool aboveLower = HaveWallAdjacent(lower, lower + GridPosition::up);
  const bool belowUpper = HaveWallAdjacent(upper, upper + GridPosition::down);
  const bool besideUpper = HaveWallAdjacent(upper, upper - sideways);
  return (besideLower && belowUpper) || (aboveLower && besideUpper) ||
         besideLower + aboveLower + belowUpper + besideUpper <= 1;
}

}  // namespace Zorvik::Match3Core

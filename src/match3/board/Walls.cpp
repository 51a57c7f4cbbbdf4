/*
 * Decides from the bars alone whether a step to a neighbour is open. A straight step needs a free
 * edge, while a diagonal is judged by the four edges that meet at the corner it crosses.
 */
#include "match3/board/Walls.h"

#include <algorithm>

namespace Zorvik::Match3Core {

bool Walls::Between(GridPosition pos1, GridPosition pos2) const {
  return std::ranges::any_of(walls_, [&](const Wall& wall) {
    return (wall.position1 == pos1 && wall.position2 == pos2) || (wall.position1 == pos2 && wall.position2 == pos1);
  });
}

bool Walls::LetPass(GridPosition self, GridPosition to) const {
  const GridPosition step = to - self;
  if (std::ranges::count(GridPosition::fourNeighbours, step) > 0) return !Between(self, to);
  if (step == GridPosition::topLeft) return LetPassTopLeft(self, to);
  if (step == GridPosition::bottomRight) return LetPassTopLeft(to, self);
  if (step == GridPosition::topRight) return LetPassTopRight(self, to);
  // Whatever remains is taken for a step to the bottom left, so `to` must be a neighbour. Downward
  // diagonals swap the grids to put the lower one first.
  return LetPassTopRight(to, self);
}

bool Walls::LetPassTopLeft(GridPosition self, GridPosition topLeft) const {
  return LetPassCorner(self, topLeft, GridPosition::left);
}

bool Walls::LetPassTopRight(GridPosition self, GridPosition topRight) const {
  return LetPassCorner(self, topRight, GridPosition::right);
}

// One wall at the corner never blocks. More do, unless two of them close off one of the grids beside the way.
bool Walls::LetPassCorner(GridPosition lower, GridPosition upper, GridPosition sideways) const {
  const bool besideLower = Between(lower, lower + sideways);
  const bool aboveLower = Between(lower, lower + GridPosition::up);
  const bool belowUpper = Between(upper, upper + GridPosition::down);
  const bool besideUpper = Between(upper, upper - sideways);
  // Bars beside and above the lower grid block, as they complete neither pair; bars beside the
  // lower and below the upper leave the other side open.
  return (besideLower && belowUpper) || (aboveLower && besideUpper) ||
         besideLower + aboveLower + belowUpper + besideUpper <= 1;
}

}  // namespace Zorvik::Match3Core

#pragma once

#include <vector>

#include "match3/board/GridPosition.h"

/// The grids that a blast reaches, without its own. Holes and places beyond the board are left out.
namespace Zorvik::Match3Core::BlastShapes {

using Positions = std::vector<GridPosition>;

/// The eight neighbours.
Positions GetFirstRing(GridPosition self);
Positions GetSecondRing(GridPosition self, bool withCorner);
/// It is round, and so takes in the corners of the second ring.
Positions GetThirdRing(GridPosition self);

/// A square of five by five without its corners.
Positions GetBombTriggerPositions(GridPosition self);
Positions GetDoubleBombTriggerPositions(GridPosition self);
/// The four side neighbours.
Positions GetButterflyTrriggerPositions(GridPosition self);

}  // namespace Zorvik::Match3Core::BlastShapes

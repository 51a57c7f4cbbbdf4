#pragma once

#include "match3/board/GridPosition.h"

namespace Zorvik::Match3Core::ButterflyTargets {

/// Draws a grid where a hit serves an open goal. It favours the goal that is nearest to its end, grids that will not
/// move and weak obstacles, and passes over grids that are busy or reserved. It reserves nothing itself.
///
/// When no goal has such a grid: a covered piece, or any piece, or an empty grid, or at last `selfPos`.
GridPosition GetTargetGridPosition(GridPosition selfPos);

}  // namespace Zorvik::Match3Core::ButterflyTargets

#pragma once

#include "match3/board/Board.h"
#include "match3/board/file/LevelData.h"

/// Places the obstacles that have a controller and a drawing of their own. One that does not fit is left out.
namespace Zorvik::Match3Core::LargeObstacles {

void PlacePieBomb(Board& board, const Ref<Grid>& anchor);
void PlaceCovering(Board& board, const CoveringEntry& entry);
/// The bear whose letter stands at `anchor`, if one does and jelly covers all of it.
void PlaceJellyBear(Board& board, const LevelMatrix& bears, const Ref<Grid>& anchor);
/// Adds a mushroom to those that burst together.
void JoinMushrooms(GridPosition pos);

}  // namespace Zorvik::Match3Core::LargeObstacles

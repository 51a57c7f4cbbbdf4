#pragma once

#include "match3/rules/matching/MatchResult.h"

namespace Zorvik::Match3Core {

class Grid;

/// Turns the board into matches, and matches into hits and special pieces.
namespace MatchManager {

/// The matches among the pieces that stand free or have all but landed. It changes nothing.
std::vector<MatchResult> FindMatch();
/// After the two layers were exchanged: `swapto` is where the swap started, `swapby` where it went.
/// A special piece will be born on a swapped grid, and on `swapby` when its match holds both.
std::vector<MatchResult> FindMatchOnSwap(GridPosition swapto, GridPosition swapby);
/// Finds and applies. False when there is no match or the board is locked.
bool FindMatchOnFallDownComplete();

/// Locks the grids now and hits them a moment later. A match that a falling piece may yet extend is left alone, for
/// the search that follows the landing.
void ApplyMatch(const MatchResult& match);
void ApplyMatch(const std::vector<MatchResult>& matches);

/// Puts a special piece in the place of whatever stands there. It counts for no task.
void CreatePropCell(Grid& grid, CellType type, bool playGenerateAnim);
/// Does nothing where the board has no grid.
void CreatePropCell(GridPosition pos, CellType type, bool playGenerateAnim);
/// Leaves the grid with a moving layer that has no middle cell.
void DespawnCell(Grid& grid);

}  // namespace MatchManager
}  // namespace Zorvik::Match3Core

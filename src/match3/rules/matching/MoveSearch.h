#pragma once

#include <optional>

#include "match3/rules/matching/ColorMap.h"
#include "match3/rules/matching/MatchResult.h"

namespace Zorvik::Match3Core {

/// One move that the player could make.
struct HintGrid {
  /// The grid into which a piece would be swapped, or the special piece that can be used alone.
  GridPosition CurrentPos;
  /// From `CurrentPos` to the piece that would move there; zero for a special piece alone.
  GridPosition Direction;
  /// What the move makes, or the special piece's own kind.
  Match3Core::MatchType MatchType = Match3Core::MatchType::normal;
  /// Where the pieces of the match stand before the swap, the moving one last. Empty for a special piece alone.
  std::vector<GridPosition> EliminateGrids;
};

/// Tries every swap on the pieces that stand free. It changes nothing on the board.
namespace MoveSearch {

/// The colours of the pieces that stand free.
ColorMap StandingColors();
/// From the bottom left, row by row.
std::vector<HintGrid> FindAll();
/// The same with the colours of `colors` in the place of the board's.
std::vector<HintGrid> FindAll(ColorMap colors);
/// The first of the moves with the greatest `MatchType`.
std::optional<HintGrid> Best(const std::vector<HintGrid>& moves);
/// There is a move to make, and no match that is made already.
bool IsPlayable();
bool IsPlayable(const ColorMap& colors);

}  // namespace MoveSearch
}  // namespace Zorvik::Match3Core

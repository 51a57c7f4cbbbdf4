/*
 * Looks for moves by trying them on a colour map: two colours are exchanged, the pattern at one
 * cell is tested, and the colours are put back. The board is asked which grids can be swapped or
 * hold a special piece, the wall manager whether a piece may cross. The overloads without
 * arguments read the present colours through StandingColors and pass them on. FindAll keeps the
 * order of the board, which decides between equal moves in Best.
 */
#include "match3/rules/matching/MoveSearch.h"

#include "match3/board/Board.h"
#include "match3/board/Managers.h"
#include "match3/board/WallManager.h"
#include "match3/rules/matching/MatchUtil.h"

namespace Zorvik::Match3Core::MoveSearch {
namespace {

// `other` may have no grid, and then the swap is refused. `pos` is not tested here, as FindAll has
// already found it swapable.
bool CanSwapWith(GridPosition pos, GridPosition other) {
  const Ref<Grid> grid = Managers::board->FindGrid(other);
  return grid && grid->IsSwapable() && Managers::wallManager->CanMove(pos, other);
}

/// Adds the match that the neighbour's piece would make at `pos`. The swap's other half is found from the other side.
void ExchangeAndFindMatch(ColorMap& colors, GridPosition pos, GridPosition direction, std::vector<HintGrid>& moves) {
  colors.Exchange(pos, pos + direction);
  if (MatchUtil::IsInPattern(colors, pos)) {
    for (MatchResult& match : MatchUtil::GetMatchResult(colors, MatchUtil::ReachOf(colors, pos))) {
      // The searched box can hold other matches that do not run through `pos`, and those are
      // skipped. The positions are then told as they were before the swap: with `pos` in column 2,
      // its partner in column 3 and a match over columns 0, 1 and 2, the list becomes 0, 1, 3.
      if (std::erase(match.matchedPoints, pos) == 0) continue;
      match.matchedPoints.push_back(pos + direction);
      moves.push_back({pos, direction, match.matchType, std::move(match.matchedPoints)});
    }
  }
  // One map serves all tries, so each must leave it as it was, or the later ones would search a
  // changed board.
  colors.Exchange(pos, pos + direction);
}

}  // namespace

ColorMap StandingColors() {
  ColorMap colors(Managers::board->Rows(), Managers::board->Columns());
  for (const Ref<Grid>& grid : Managers::board->AllGrids()) {
    // A busy grid is left unset and keeps the value that the new map gave it.
    if (!grid->IsBusy()) colors.Set(grid->gridPosition, grid->GetMatchedColor());
  }
  return colors;
}

std::vector<HintGrid> FindAll() {
  return FindAll(StandingColors());
}

std::vector<HintGrid> FindAll(ColorMap colors) {
  std::vector<HintGrid> moves;
  for (const Ref<Grid>& grid : Managers::board->AllGrids()) {
    if (!grid->IsSwapable()) continue;
    const GridPosition pos = grid->gridPosition;
    if (grid->HasProp()) {
      // The cell kind goes into MatchType by its number, so Best weighs special pieces against
      // matches on one scale.
      moves.push_back({pos, GridPosition::zero, static_cast<MatchType>(grid->GetMiddleCellType()), {}});
      continue;
    }
    for (const GridPosition direction :
         {GridPosition::down, GridPosition::left, GridPosition::right, GridPosition::up}) {
      if (CanSwapWith(pos, pos + direction)) ExchangeAndFindMatch(colors, pos, direction, moves);
    }
  }
  return moves;
}

std::optional<HintGrid> Best(const std::vector<HintGrid>& moves) {
  if (moves.empty()) return std::nullopt;
  return *std::ranges::max_element(moves, {}, &HintGrid::MatchType);
}

bool IsPlayable() {
  return IsPlayable(StandingColors());
}

bool IsPlayable(const ColorMap& colors) {
  return MatchUtil::GetMatchResult(colors).empty() && !FindAll(colors).empty();
}

}  // namespace Zorvik::Match3Core::MoveSearch

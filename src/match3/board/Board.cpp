/*
 * Answers questions about positions and contents of the board. Position lookups go through the
 * bounds test before they index the flat, row-by-row `grids_`, where a hole is a null entry.
 * Whole-board passes walk `allGrids_` instead, which has no holes to check for.
 */
#include "match3/board/Board.h"

#include "engine/base/Error.h"
#include "match3/cells/Cell.h"

namespace Zorvik::Match3Core {

bool Board::IsOutOfBoundary(GridPosition pos) const {
  return pos.row < 0 || pos.row >= rows_ || pos.column < 0 || pos.column >= columns_;
}

bool Board::IsVaildPos(GridPosition pos) const {
  // The bounds test must come first: with 9 columns, (0, 9) would otherwise index entry 9, which
  // is (1, 0).
  return !IsOutOfBoundary(pos) && grids_[IndexOf(pos)];
}

Ref<Grid> Board::GetGrid(GridPosition pos) const {
  if (IsOutOfBoundary(pos)) throw Error("{} is outside the board of {} x {}", pos, rows_, columns_);
  return grids_[IndexOf(pos)].get();
}

Ref<Grid> Board::FindGrid(GridPosition pos) const {
  return IsOutOfBoundary(pos) ? nullptr : GetGrid(pos);
}

void Board::ExchangeMoveGridData(GridPosition first, GridPosition second) {
  // Both positions must be grids, not holes, since the handles are used unchecked.
  std::swap(GetGrid(first)->moveGrid, GetGrid(second)->moveGrid);
}

int Board::GetCollectCountByCellType(CellType type) const {
  int count = 0;
  for (const auto& grid : allGrids_) {
    // Two fireflies with 3 and 1 hit points add 4, while two cells of another kind add 2.
    if (const auto cell = grid->GetCell(type)) count += type == CellType::firefly ? cell->info.HP : 1;
  }
  return count;
}

void Board::InjectCellPosInfo() {
  for (const auto& grid : allGrids_) grid->SetGridPos(grid->gridPosition);
}

void Board::HideBoard() {
  if (AllBoardObj) AllBoardObj->SetActive(false);
}

ColorType Board::getColorType(int number) {
  const bool isColor = number >= 0 && number <= ToInt(ColorType::color5);
  return isColor ? static_cast<ColorType>(number) : ColorType::color0;
}

bool Board::IsNullOrEmpty(const TextTable& table) {
  // A table without lines counts as empty too.
  return std::ranges::all_of(table, &std::vector<std::string>::empty);
}

bool Board::IsInMap(const TextTable& table, const std::vector<std::string>& entries) {
  return std::ranges::any_of(table,
                             [&](const auto& line) { return std::ranges::find_first_of(line, entries) != line.end(); });
}

}  // namespace Zorvik::Match3Core

/*
 * Places things that cover a rectangle of grids, with one pooled cell in each grid.
 * CreateBigAreaCell checks the whole rectangle before it touches any grid, so a refusal leaves the
 * board as it was and returns an empty list. CreateBigStone builds on it and adds a controller
 * that ties the cells together through the returned positions.
 */
#include <algorithm>

#include "match3/board/Board.h"
#include "match3/board/Managers.h"
#include "match3/cells/CellObjectPool.h"
#include "match3/cells/large/BigStoneCtrl.h"
#include "match3/cells/large/SpecialCtrlManager.h"

namespace Zorvik::Match3Core {
namespace {

constexpr int kLastSmallStoneType = 4;

bool IsTakenByLargeCell(const Grid& grid) {
  using enum CellType;
  const CellType middle = grid.GetMiddleCellType();
  // A covering blocks the anchor only when something lies beneath it; over an empty middle it does
  // not.
  return middle == bigstone || middle == pie_bomb1 || middle == pie_bomb2 || middle == energy_bomb ||
         (middle != none && grid.HasTopObstacle(covering));
}

/// Empty unless every position of the rectangle is a grid.
std::vector<GridPosition> RectangleAt(const Board& board, GridPosition anchor, int rowCount, int columnCount) {
  std::vector<GridPosition> area;
  for (int row = 0; row < rowCount && columnCount > 0; ++row) {
    for (int column = 0; column < columnCount; ++column) {
      // The anchor is the corner with the lowest row and column. One position off the board
      // empties the whole result, so callers never get part of a rectangle.
      if (!board.IsVaildPos(area.emplace_back(anchor + GridPosition{row, column}))) return {};
    }
  }
  return area;
}

void ClearTopObstacles(Grid& grid) {
  // The list is taken out of the grid before its cells go back to the pool, so the grid no longer
  // refers to them while they are despawned.
  for (const auto& top : std::exchange(grid.EnsureMoveGrid().topObstacles, {})) {
    CellObjectPool::Instance().DespawnCell(top.Get());
  }
}

void PutByLayer(Board& board, Grid& grid, BaseCell* cell) {
  if (auto* middle = dynamic_cast<MiddleCell*>(cell)) {
    // This call also ensures that moveGrid exists, which the next two lines rely on.
    ClearTopObstacles(grid);
    board.RemoveBaseCell(std::exchange(grid.moveGrid->middleCell, nullptr).Get());
    grid.moveGrid->middleCell = middle;
  } else if (auto* top = dynamic_cast<TopObstacleCell*>(cell)) {
    // A covering is stacked on the top obstacles already there; any other top obstacle replaces
    // them.
    if (top->Type() != CellType::covering) ClearTopObstacles(grid);
    grid.EnsureMoveGrid().AddTopObstacle(top);
  } else if (auto* bottom = dynamic_cast<BottomObstacleCell*>(cell)) {
    grid.fixedGrid.bottomCells.emplace_back(bottom);
  }
}

}  // namespace

std::vector<GridPosition> Board::CreateBigAreaCell(const Ref<Grid>& anchor, int rowCount, int columnCount,
                                                   CellType type) {
  if (!anchor) return {};
  const std::vector<GridPosition> area = RectangleAt(*this, anchor->gridPosition, rowCount, columnCount);
  const auto hasBear = [this](GridPosition pos) {
    return static_cast<bool>(GetGrid(pos)->GetCell(CellType::jelly_bear));
  };
  // Bears may not overlap at any position, while for other types only the anchor is tested.
  if (type == CellType::jelly_bear ? std::ranges::any_of(area, hasBear) : IsTakenByLargeCell(*anchor)) return {};

  for (const GridPosition pos : area)
    PutByLayer(*this, *GetGrid(pos), CellObjectPool::Instance().SpawnCell(type, false));
  return area;
}

void Board::CreateBigStone(const Ref<Grid>& anchor, int stoneType) {
  // Type 4 covers 2 by 2 grids and type 5 covers 3 by 3, which has to agree with CellCode::Side.
  const int side = stoneType <= kLastSmallStoneType ? 2 : 3;
  std::vector<GridPosition> area = CreateBigAreaCell(anchor, side, side, CellType::bigstone);
  // Leaving here keeps a refused stone from creating a controller without cells.
  if (area.empty()) return;
  BigStoneCtrl& stone = Managers::specialCtrlManager->Create<BigStoneCtrl>();
  stone.Init(std::move(area));
  stone.CreateCollections(stoneType, *anchor);
}

}  // namespace Zorvik::Match3Core

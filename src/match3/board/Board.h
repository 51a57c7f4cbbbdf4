#pragma once

#include <memory>
#include <optional>
#include <queue>
#include <vector>

#include "match3/board/Grid.h"
#include "match3/board/file/LevelMatrix.h"

namespace Zorvik::Match3Core {

/// Owns the grids of the running level, and builds them and their scene from the loaded level file.
/// Under `AllBoardObj`, the grid at (row, column) has its centre at (column, row) times `CellSize()`.
class Board final : public LevelObject {
public:
  static constexpr int MAX_GRID_ACTIVE_HEIGHT = 9;
  static constexpr int Max_Step = 99;

  int Rows() const { return rows_; }
  int Columns() const { return columns_; }
  bool IsOutOfBoundary(GridPosition pos) const;
  /// On the board and not a hole.
  bool IsVaildPos(GridPosition pos) const;
  bool IsVaildPos(int row, int column) const { return IsVaildPos({row, column}); }
  /// Empty for a hole. Throws for a position outside the board.
  Ref<Grid> GetGrid(GridPosition pos) const;
  Ref<Grid> GetGrid(int row, int column) const { return GetGrid({row, column}); }
  /// Empty for a hole and outside the board.
  Ref<Grid> FindGrid(GridPosition pos) const;
  /// The same without taking a handle, for the passes over the whole board that every frame makes.
  Grid* GridAt(GridPosition pos) const { return IsOutOfBoundary(pos) ? nullptr : grids_[IndexOf(pos)].get(); }
  /// Row by row from the bottom, each from the left; no holes.
  const std::vector<Ref<Grid>>& AllGrids() const { return allGrids_; }

  /// In the model only.
  void ExchangeMoveGridData(GridPosition first, GridPosition second);
  /// The grids that hold that kind; fireflies count by their hit points.
  int GetCollectCountByCellType(CellType type) const;
  /// The scale at which the board is drawn.
  float AdjustBoardRatio();
  void HideBoard();

  // The level start calls these four in this order.
  void GenerateGrids();
  void CreateCellsInScreen();
  void AdjustBoard();
  void CreateCollectionExitPositions();

  // Placing cells.
  void CreateAllCell(int row, int col);
  void RemoveBaseCell(BaseCell* bc);
  /// Fills the rectangle above and to the right of `anchor`. Gives its positions, or none when it does not fit.
  std::vector<GridPosition> CreateBigAreaCell(const Ref<Grid>& anchor, int rowCount, int columnCount, CellType type);
  void CreateBigStone(const Ref<Grid>& anchor, int stoneType);
  void InjectCellPosInfo();

  // The special pieces that the player brings along. Keys: 0 a line, 1 a bomb, 2 a colour bomb.
  void CreateStartProp();
  void CreateProp(std::queue<int>& propQue, bool isBoosterProp);
  std::vector<GridPosition> GetVaildCreatePropPos() const;
  void FliterCreatePropPos(std::vector<GridPosition>& originLst) const;
  std::vector<GridPosition> GetGuideUsePos() const;

  /// `color0` for a number that is no colour.
  static ColorType getColorType(int number);
  static bool IsNullOrEmpty(const TextTable& table);
  /// Whether the table holds any of the entries.
  static bool IsInMap(const TextTable& table, const std::vector<std::string>& entries);

  /// The root, with the parent of the grids' nodes and the parent of tiles, borders, roads and bars under it.
  Ref<Node> AllBoardObj;
  Ref<Node> boardTrans;
  Ref<Node> bordersTrans;

private:
  int IndexOf(GridPosition pos) const { return pos.row * columns_ + pos.column; }
  /// Lays the floor and its frame, and makes the grids.
  void CreateBoarders();

  int rows_ = 0;
  int columns_ = 0;
  std::vector<std::unique_ptr<Grid>> grids_;
  std::vector<Ref<Grid>> allGrids_;
  std::optional<float> adjustBoardRatio_;
};

}  // namespace Zorvik::Match3Core

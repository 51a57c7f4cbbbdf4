#pragma once

#include <vector>

#include "match3/board/GridPosition.h"
#include "match3/cells/ColorType.h"

namespace Zorvik::Match3Core {

/// The board as the match search sees it: the colour of every piece that may take part, and `none` elsewhere.
class ColorMap {
public:
  ColorMap(int rows, int columns) : rows_(rows), columns_(columns), colors_(rows * columns, ColorType::none) {}

  int Rows() const { return rows_; }
  int Columns() const { return columns_; }
  bool IsValidPoint(GridPosition pos) const {
    return pos.row >= 0 && pos.row < rows_ && pos.column >= 0 && pos.column < columns_;
  }

  /// `none` off the board.
  ColorType At(GridPosition pos) const { return IsValidPoint(pos) ? colors_[IndexOf(pos)] : ColorType::none; }
  void Set(GridPosition pos, ColorType color) { colors_.at(IndexOf(pos)) = color; }
  void Exchange(GridPosition first, GridPosition second) {
    std::swap(colors_.at(IndexOf(first)), colors_.at(IndexOf(second)));
  }

private:
  int IndexOf(GridPosition pos) const { return pos.row * columns_ + pos.column; }

  int rows_;
  int columns_;
  std::vector<ColorType> colors_;
};

}  // namespace Zorvik::Match3Core

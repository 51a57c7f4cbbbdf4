/*
 * Lists the cells of a text matrix or a rectangle, and tells whether a rectangle fits and whether
 * a layer entry counts as present.
 */
#include "match3/board/file/LevelMatrix.h"

#include "match3/board/file/LabelString.h"

namespace Zorvik::Match3Core {

bool LevelMatrix::IsSet(GridPosition pos) const {
  const std::string& entry = (*this)[pos];
  return entry != LabelString::kNothing && entry != LabelString::kNothingAlias;
}

std::vector<GridPosition> LevelMatrix::Positions() const {
  return Area{GridPosition::zero, Rows(), Columns()}.Positions();
}

bool LevelMatrix::Contains(const Area& area) const {
  // Two opposite corners are enough for a rectangle: 2 rows and 3 columns at {1, 1} reach to {2,
  // 3}.
  return area.rows > 0 && area.columns > 0 && Contains(area.anchor) &&
         Contains(area.anchor + GridPosition{area.rows - 1, area.columns - 1});
}

std::vector<GridPosition> LevelMatrix::Area::Positions() const {
  std::vector<GridPosition> positions;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) positions.push_back(anchor + GridPosition{row, column});
  }
  return positions;
}

}  // namespace Zorvik::Match3Core

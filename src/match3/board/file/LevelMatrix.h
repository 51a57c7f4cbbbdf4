#pragma once

#include <string>
#include <utility>
#include <vector>

#include "match3/board/GridPosition.h"

namespace Zorvik::Match3Core {

/// Lines of fields, as a level file writes a matrix or a list.
using TextTable = std::vector<std::vector<std::string>>;

/// One text entry for each position of the board's rectangle.
class LevelMatrix {
public:
  /// A rectangle that reaches up and to the right from its anchor.
  struct Area {
    GridPosition anchor;
    int rows = 0;
    int columns = 0;

    /// Row by row from the bottom, each row from the left.
    std::vector<GridPosition> Positions() const;
  };

  LevelMatrix() = default;
  /// `lines` are of one length, the top row first.
  explicit LevelMatrix(TextTable lines) : lines_(std::move(lines)) {}

  int Rows() const { return static_cast<int>(lines_.size()); }
  int Columns() const { return lines_.empty() ? 0 : static_cast<int>(lines_.front().size()); }
  bool Contains(GridPosition pos) const {
    return pos.row >= 0 && pos.row < Rows() && pos.column >= 0 && pos.column < Columns();
  }
  /// The whole of it; false for an empty one.
  bool Contains(const Area& area) const;

  /// In board coordinates, row 0 at the bottom. Throws outside the matrix.
  const std::string& operator[](GridPosition pos) const { return lines_.at(Rows() - 1 - pos.row).at(pos.column); }
  std::string& operator[](GridPosition pos) { return lines_.at(Rows() - 1 - pos.row).at(pos.column); }

  /// For a layer such as jelly or foot cloth: the entry is neither "0" nor "Z".
  bool IsSet(GridPosition pos) const;

  /// Every position, row by row from the bottom, each row from the left.
  std::vector<GridPosition> Positions() const;

  /// As written, the top row first.
  const TextTable& Lines() const { return lines_; }

private:
  TextTable lines_;
};

}  // namespace Zorvik::Match3Core

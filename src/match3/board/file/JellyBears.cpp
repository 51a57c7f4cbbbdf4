/*
 * Fits bears of fixed sizes onto the cells that jelly covers. FreeJelly holds the cells still
 * open, and each bear that fits takes its own out, so the results of CountDeclared and
 * PlaceAutomatically depend on the order in which cells and sizes are tried. Cells are taken
 * through FreeJelly alone, which keeps two bears from sharing one.
 */
#include "match3/board/file/JellyBears.h"

#include <algorithm>
#include <set>
#include <span>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "match3/board/file/ConfigReader.h"
#include "match3/board/file/LabelString.h"

namespace Zorvik::Match3Core::JellyBears {
namespace {

using Area = LevelMatrix::Area;

struct BearSize {
  std::string_view letter;
  int rows;
  int columns;
};

/// Automatic placing tries the first `kAutomaticSizes`, in this order.
constexpr BearSize kSizes[] = {{"C", 3, 6}, {"J", 6, 3}, {"B", 2, 4}, {"I", 4, 2}, {"A", 1, 2}, {"H", 2, 1},
                               {"U", 1, 1}, {"V", 2, 2}, {"W", 3, 3}, {"D", 4, 8}, {"K", 8, 4}, {"4", 4, 4},
                               {"5", 5, 5}, {"6", 6, 6}, {"7", 7, 7}, {"8", 8, 8}, {"9", 9, 9}};
// The seventh size is the 1 by 1 "U", which fits any cell still free. It must stay among these,
// and last, for every jelly cell to get a bear and the larger sizes to get their chance.
constexpr int kAutomaticSizes = 7;

/// The jelly cells that no bear has taken yet.
class FreeJelly {
public:
  explicit FreeJelly(const LevelMatrix& jelly) {
    for (const GridPosition pos : jelly.Positions()) {
      if (jelly[pos] != LabelString::kNothing) free_.insert(pos);
    }
  }

  bool Has(GridPosition pos) const { return free_.contains(pos); }

  /// Takes the whole area, or takes nothing and gives the first cell that is in the way.
  std::optional<GridPosition> Take(const Area& area) {
    const std::vector<GridPosition> cells = area.Positions();
    const auto blocked = std::ranges::find_if_not(cells, [this](GridPosition pos) { return Has(pos); });
    // Nothing is erased before the whole area has been checked, so a bear that does not fit leaves
    // its cells to others.
    if (blocked != cells.end()) return *blocked;
    for (const GridPosition pos : cells) free_.erase(pos);
    return std::nullopt;
  }

private:
  std::set<GridPosition> free_;
};

}  // namespace

std::optional<Area> BearAt(const LevelMatrix& bears, GridPosition anchor) {
  // Both sides are put in lower case, so "c" marks the same bear as "C".
  const std::string entry = ToLower(bears[anchor]);
  for (const auto& [letter, rows, columns] : kSizes) {
    if (entry == ToLower(letter)) return Area{anchor, rows, columns};
  }
  return std::nullopt;
}

int CountDeclared(const LevelMatrix& bears, const LevelMatrix& jelly) {
  FreeJelly free(jelly);
  int count = 0;
  for (const GridPosition pos : jelly.Positions()) {
    // `bears` is read at positions of `jelly`, so it must cover them. A letter on a cell without
    // jelly, or on one already taken, is passed over without a warning.
    const auto bear = free.Has(pos) ? BearAt(bears, pos) : std::nullopt;
    if (!bear) continue;
    const auto blocked = free.Take(*bear);
    if (!blocked) {
      ++count;
    } else if (jelly.Contains(*blocked)) {
      // Only a blocked cell inside the matrix is logged. A bear that runs over the edge is left
      // out of the count silently.
      Log::Warning("{0}--{1} JellyBear范围重叠了或与其他棋子冲突，检查关卡配置！row--col：{2}--{3}", pos.row,
                   pos.column, blocked->row, blocked->column);
    }
  }
  return count;
}

LevelMatrix PlaceAutomatically(const LevelMatrix& jelly) {
  // Fitting an empty table gives a matrix of the jelly's size with kNothing in each cell.
  LevelMatrix bears(ConfigReader::FitMatrix({}, jelly.Rows(), jelly.Columns(), LabelString::kNothing));
  FreeJelly free(jelly);
  for (const auto& [letter, rows, columns] : std::span(kSizes).first(kAutomaticSizes)) {
    for (const GridPosition pos : jelly.Positions()) {
      // Take gives nothing when it succeeds, hence the negation. A lone 2 by 2 patch gets two "A"
      // bears, since "V" is not among the automatic sizes.
      if (free.Has(pos) && !free.Take({pos, rows, columns})) bears[pos] = letter;
    }
  }
  return bears;
}

}  // namespace Zorvik::Match3Core::JellyBears

/*
 * Answers questions about a level's shape from its map. The lines are stored from the top down,
 * whereas row 0 is the bottom row, so the two orders run against each other.
 */
#include "match3/board/file/LevelData.h"

#include <algorithm>

#include "match3/board/file/LabelString.h"

namespace Zorvik::Match3Core {
namespace {

bool HoldsCell(const std::vector<std::string>& line) {
  return std::ranges::any_of(line, [](const std::string& entry) { return entry != LabelString::kHole; });
}

// The lines "0,0", "0,1", "1,1" give 1 from the top and 0 from the bottom. When no line holds a
// cell, all of them are counted.
int CountEmptyLines(auto first, auto last) {
  return static_cast<int>(std::find_if(first, last, HoldsCell) - first);
}

}  // namespace

bool LevelLayout::HasCell(GridPosition pos) const {
  // The bounds are tested first, so positions off the map may be asked about.
  return map.Contains(pos) && map[pos] != LabelString::kHole;
}

std::vector<GridPosition> LevelLayout::SpawnPointsInUse() const {
  std::vector<GridPosition> points = spawnPoints;
  // Written spawn points win. Without them the highest row with a kCell entry supplies them, and
  // since `points` is tested only between rows, all such cells of that row are taken.
  for (int row = map.Rows() - 1; row >= 0 && points.empty(); --row) {
    for (int column = 0; column < map.Columns(); ++column) {
      if (map[{row, column}] == LabelString::kCell) points.push_back({row, column});
    }
  }
  return points;
}

int LevelData::GetEmptyRowFromTop() const {
  const TextTable& lines = SpecialMapData.map.Lines();
  return CountEmptyLines(lines.begin(), lines.end());
}

int LevelData::GetEmptyRowFromBottom() const {
  const TextTable& lines = SpecialMapData.map.Lines();
  return CountEmptyLines(lines.rbegin(), lines.rend());
}

int LevelData::GetVaildRow() const {
  // Empty rows between filled ones are left out too, so this is not the distance from the first
  // filled row to the last.
  return static_cast<int>(std::ranges::count_if(SpecialMapData.map.Lines(), HoldsCell));
}

bool LevelData::HasBottomExit() const {
  return std::ranges::any_of(SpecialMapData.exits, [](GridPosition exit) { return exit.row == 0; });
}

}  // namespace Zorvik::Match3Core

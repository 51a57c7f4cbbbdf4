#pragma once

#include <array>
#include <set>
#include <string>
#include <vector>

#include "economy/items/Item.h"
#include "engine/base/OrderedMap.h"
#include "match3/board/file/HelpStep.h"
#include "match3/board/file/LevelMatrix.h"
#include "match3/board/file/NewCellDataController.h"
#include "match3/rules/goals/GoalType.h"

namespace Zorvik::Match3Core {

using GoalCounts = OrderedMap<GoalType, int>;
using BoosterStates = OrderedMap<Item, bool>;

/// The two cells on either side of a wall.
struct TwoPosGroup {
  GridPosition Key;
  GridPosition Value;
};

struct PortalEntry {
  GridPosition exit;
  GridPosition entrance;
};

struct CoveringEntry {
  /// Its bottom-left cell.
  GridPosition anchor;
  int rows = 0;
  int columns = 0;
  GoalType goal = GoalType::none;
  int count = 0;
};

/// The board's shape and its ways. The lists are in the file's order, without the entries that have a wrong number of
/// fields. Their positions may lie on holes or off the board.
struct LevelLayout {
  /// "0" is a hole. Anything else is a board cell, but only "1" is given a piece.
  LevelMatrix map;
  std::vector<GridPosition> spawnPoints;
  std::vector<PortalEntry> portals;
  std::vector<GridPosition> exits;
  std::vector<TwoPosGroup> walls;
  /// Each from head to tail.
  std::vector<std::vector<GridPosition>> roads;

  bool HasCell(GridPosition pos) const;
  /// The listed spawn points; without any, each "1" of the highest row that has one.
  std::vector<GridPosition> SpawnPointsInUse() const;
};

/// What stands on the board at the start.
struct LevelLayers {
  LevelMatrix middle;
  /// The cells stacked under the middle cell, in the order in which they are revealed.
  std::array<LevelMatrix, 4> have;
  LevelMatrix jelly, oil, lock, moveoil, footcloth, jellyBear;
  std::vector<CoveringEntry> covering;
  /// Part of the format; play does not use them.
  LevelMatrix coin, color2, collectType;
};

/// Everything that a level file says.
struct LevelData {
  static constexpr int kDefaultColorCount = 5;
  static constexpr int kDefaultMagicCharge = 200;

  int level = 0;
  int row = 0;
  int column = 0;
  int ColorCount = kDefaultColorCount;
  int stepCount = 0;
  int magicChargePoint = kDefaultMagicCharge;

  LevelLayout SpecialMapData;
  LevelLayers NormalMapData;
  NewCellDataController newCellDataController;
  std::vector<HelpStep> HelpData;
  /// At most three, in the order in which they are shown. Building the board corrects their counts.
  GoalCounts goalCounts;
  /// Which boosters are offered before the level, and which during it.
  BoosterStates boosterToolsState;
  BoosterStates magicToolsState;
  /// The texts of the weight sections for refills, eggs and luck pieces. Every weight in them is a number within
  /// limits, and no list of colour weights is all zeros.
  std::string ratioStr, ratioeggStr, ratioluckStr;
  /// The board cells that can ever hold a piece: neither dead nor a factory's.
  std::set<GridPosition> playableCells;

  int GetEmptyRowFromTop() const;
  int GetEmptyRowFromBottom() const;
  /// The number of rows that hold a board cell.
  int GetVaildRow() const;
  bool HasBottomExit() const;
};

}  // namespace Zorvik::Match3Core

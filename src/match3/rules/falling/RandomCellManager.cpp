/*
 * Decides what a new piece is, from odds and colour weights that Init reads from config sections,
 * so Init must run before a piece is drawn. One list of outcomes gives the three tables their keys
 * and their order, and a table keeps those that have odds. Each draw goes through one table and
 * falls back to the default cell in a random colour; refills first look for a collection piece
 * that the board lacks. The step count chooses the colour weights and the collection odds.
 */
#include "match3/rules/falling/RandomCellManager.h"

#include <algorithm>

#include "core/util/Collections.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/platform/Random.h"
#include "match3/board/Board.h"
#include "match3/board/Managers.h"
#include "match3/board/file/ConfigReader.h"
#include "match3/board/file/LevelLoader.h"
#include "match3/rules/goals/GoalManager.h"
#include "match3/rules/turn/LevelStateManager.h"

namespace Zorvik::Match3Core {
namespace {

constexpr std::string_view kColorWeightKey = "color_weight";
constexpr int kMinWeightCount = 4;
constexpr int kLastMoves = 5;
constexpr int kLateMoves = 10;
/// One refill in so many brings a missing collection piece.
constexpr int kCollectionOdds = 10;
constexpr int kLastMovesCollectionOdds = 2;

// Sets of the three tables.
constexpr int kDrop = 1, kEgg = 2, kLuck = 4, kAll = kDrop | kEgg | kLuck;

struct Outcome {
  std::string key;
  CellType type;
  /// The tables that read the key, and those in which its cell comes with a colour.
  int tables;
  // A bit here counts only where tables has it too: timer bombs name all three, yet get their
  // colour just in drops and eggs.
  int coloredIn = 0;
  int health = 1;
};

/// In the order in which every table tries them.
std::vector<Outcome> ListOutcomes() {
  using enum CellType;
  std::vector<Outcome> outcomes;
  const auto addStages = [&](std::string_view name, CellType type, std::vector<int> stages, int coloredIn = 0) {
    // Each stage has its own key and becomes the cell's health: stage 3 of stone is read from
    // radio_stone_3 and gives a health of 3.
    for (const int hp : stages)
      outcomes.push_back({fmt::format("radio_{}_{}", name, hp), type, kDrop | kEgg, coloredIn, hp});
  };
  addStages("stone", stone, {1, 2, 3, 4, 5});
  addStages("chocolate", chocolate, {1, 2});
  addStages("move_stone", move_stone, {1, 2, 3, 4, 5});
  addStages("hard_move_stone", hard_move_stone, {1, 2, 3, 4, 5});
  outcomes.push_back({"radio_bottle", bottle, kDrop | kEgg});
  addStages("bomb_timer", timer_bomb, {5, 7, 9, 12, 15, 20, 30}, kAll);
  outcomes.insert(outcomes.end(), {{"radio_color2", none, kDrop},
                                   {"radio_coin_1", none, kDrop},
                                   {"radio_coin_2", none, kDrop},
                                   {"radio_tool_1", tool_row, kAll, kEgg | kLuck},
                                   {"radio_tool_2", tool_col, kAll, kEgg | kLuck},
                                   {"radio_tool_4", tool_bomb, kAll, kEgg | kLuck},
                                   {"radio_tool_5", tool_same, kAll, kEgg | kLuck},
                                   {"radio_tool_6", tool_butterfly, kAll, kEgg | kLuck},
                                   {"radio_tool_7", none, kDrop},
                                   {"radio_tool_8", add_second5, kAll, kAll},
                                   {"radio_tool_9", add_step5, kAll, kAll},
                                   {"radio_tool_11", egg, kDrop, kAll},
                                   {"radio_tool_12", luck, kDrop | kEgg, kAll},
                                   {"radio_fruit_12", collection1, kDrop},
                                   {"radio_fruit_13", collection2, kDrop}});
  return outcomes;
}

const std::vector<Outcome>& Outcomes() {
  static const std::vector<Outcome> outcomes = ListOutcomes();
  return outcomes;
}

int NumberOrZero(std::string_view text) {
  // Text that is no number gives 0, which for odds means that the outcome is left out.
  return ConfigReader::ToNumber(text).value_or(0);
}

std::vector<ColorType> ParseColorWeight(std::string_view section, std::string_view key) {
  std::vector<ColorType> colors;
  const auto weights = Split(ConfigReader::ReadKey(section, key), ':');
  if (std::ssize(weights) >= kMinWeightCount) {
    for (int color = 0; color < std::min<int>(std::ssize(weights), kColorCount); ++color) {
      // Each colour goes in as often as its weight, so an even pick follows the weights: 2:0:1:1
      // gives the colours 0, 0, 2, 3, and colour 0 comes half the time. A negative weight counts
      // as 0, and weights beyond kColorCount are ignored.
      colors.insert(colors.end(), std::max(0, NumberOrZero(weights[color])), static_cast<ColorType>(color));
    }
    if (!colors.empty()) return colors;
    Log::Warning("Every weight of {} is 0: the colours are drawn evenly", key);
  }
  // Also reached when there are too few weights. Each colour of the level goes in once.
  for (int color = 0; color < LevelLoader::Instance().ColorCount; ++color)
    colors.push_back(static_cast<ColorType>(color));
  return colors;
}

// Looks at the whole board, so while one such piece lies anywhere on it CheckCollection sends no
// second one.
bool IsMissing(GoalType goal, CellType type) {
  return Managers::goalManager->IsTarget(goal) &&
         std::ranges::none_of(Managers::board->AllGrids(),
                              [type](const Ref<Grid>& grid) { return bool(grid->GetCell(type)); });
}

}  // namespace

void RandomCellManager::Init(std::string_view ratioStr, std::string_view ratioEgg, std::string_view ratioLuck) {
  colorWeight_ = ParseColorWeight(ratioStr, kColorWeightKey);
  colorWeightTail5_ = ParseColorWeight(ratioStr, "color_weight_tail_5");
  colorWeightTail10_ = ParseColorWeight(ratioStr, "color_weight_tail_10");

  const auto makeTable = [](int table, const auto& oddsOf) {
    Table entries;
    for (const Outcome& outcome : Outcomes()) {
      // A key that the table does not use is not read. Zero odds are dropped, and Draw relies on
      // that, as it divides by oneIn.
      const int oneIn = outcome.tables & table ? oddsOf(outcome.key) : 0;
      if (oneIn != 0) entries.push_back({outcome.type, outcome.health, (outcome.coloredIn & table) != 0, oneIn});
    }
    return entries;
  };
  const auto readFrom = [](std::string_view section) {
    return [section](std::string_view key) { return NumberOrZero(ConfigReader::ReadKey(section, key)); };
  };
  drops_ = makeTable(kDrop, readFrom(ratioStr));
  eggs_ = makeTable(kEgg, readFrom(ratioEgg));
  lucks_ = makeTable(kLuck, readFrom(ratioLuck));

  if (eggs_.empty()) eggs_.push_back({.type = CellType::normal, .isColored = true, .oneIn = 1});
  if (lucks_.empty()) {
    // One in seven, then one in six, and so on down to one: every outcome is as likely as the others.
    lucks_ = makeTable(kLuck, [](std::string_view) { return 1; });
    // The second entry is reached in 6 of 7 draws and then hit by one in six: 6/7 x 1/6 = 1/7, the
    // same as the first.
    for (int left = std::ssize(lucks_); Entry & entry : lucks_) entry.oneIn = left--;
  }
}

ColorType RandomCellManager::GetRandomColorType(int step) const {
  // Once the level is complete the weights no longer count, nor does the level's own number of
  // colours.
  if (Managers::stateManager->State == LevelState::Complete)
    return static_cast<ColorType>(Random::Range(0, kColorCount));
  const auto& colors = step <= kLastMoves ? colorWeightTail5_ : step <= kLateMoves ? colorWeightTail10_ : colorWeight_;
  return GetRandomItem(colors);
}

std::optional<RandomCell> RandomCellManager::Draw(const Table& table, int step) const {
  // The first hit wins, so the real chance of an entry depends on those before it: one in 10
  // followed by one in 5 gives 0.1 and 0.9 x 0.2 = 0.18.
  for (const Entry& entry : table) {
    if (Random::Value() >= 1.0f / entry.oneIn) continue;
    return RandomCell{entry.type, entry.isColored ? GetRandomColorType(step) : ColorType::none, entry.health};
  }
  return std::nullopt;
}

RandomCell RandomCellManager::GetSpawnRandomCellType(int step, CellType defaultCell) const {
  if (const CellType collection = CheckCollection(step); collection != CellType::none) return {collection};
  if (const auto cell = Draw(drops_, step)) return *cell;
  return {defaultCell, GetRandomColorType(step)};
}

RandomCell RandomCellManager::GetEggRandomCellType(int step, CellType defaultCell) const {
  if (const auto cell = Draw(eggs_, step)) return *cell;
  const ColorType color = GetRandomColorType(step);
  Log::Info("Error{}", color);
  return {defaultCell, color};
}

RandomCell RandomCellManager::GetLuckRandomCellType(int step, CellType defaultCell) const {
  if (const auto cell = Draw(lucks_, step)) return *cell;
  return {defaultCell, GetRandomColorType(step)};
}

CellType RandomCellManager::CheckCollection(int step) {
  const auto isDue = [step] {
    return Random::Range(0, step <= kLastMoves ? kLastMovesCollectionOdds : kCollectionOdds) == 0;
  };
  // The roll is made only for a piece that is missing. If both are, the second gets its own roll
  // after the first has failed: 0.1, then 0.9 x 0.1 = 0.09, with more than five moves left.
  if (IsMissing(GoalType::collection1, CellType::collection1) && isDue()) return CellType::collection1;
  if (IsMissing(GoalType::collection2, CellType::collection2) && isDue()) return CellType::collection2;
  return CellType::none;
}

CellType RandomCellManager::GetTypeByName(std::string_view name) {
  if (name == kColorWeightKey) return CellType::normal;
  const auto found = std::ranges::find(Outcomes(), name, &Outcome::key);
  // An unknown name gives none, but so do the known keys that are listed with that type.
  return found == Outcomes().end() ? CellType::none : found->type;
}

}  // namespace Zorvik::Match3Core

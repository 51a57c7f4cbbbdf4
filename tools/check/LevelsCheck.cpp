/*
 * Reads every numbered level and reports goals, foot cloth, lists and tutorial steps that could
 * not work in play. CheckLevel turns the text into LevelData through ParseStrictly, and the later
 * steps compare that data with the goal table as written and with the cell codes from
 * WrittenCells. A fault that goes to Log::Error lets the remaining steps continue, while a thrown
 * Error ends the check of that level alone, since each level runs in its own item.
 */
#include <algorithm>

#include "check/Check.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "match3/board/CellInfos.h"
#include "match3/board/file/CellCode.h"
#include "match3/board/file/ConfigReader.h"
#include "match3/board/file/LabelString.h"
#include "match3/board/file/LevelParser.h"
#include "match3/board/file/LevelPlayability.h"

namespace {

using namespace Zorvik;

/// Nothing on the board counts toward these, or they have no picture.
constexpr GoalType kHopelessGoals[] = {GoalType::stone1,      GoalType::stone20,      GoalType::move_static_stone_rand,
                                       GoalType::stone1_auto, GoalType::stone20_auto, GoalType::tool_line_line};

/// A goal of obstacles that only the level file can supply.
struct ObstacleGoal {
  GoalType counted;
  GoalType automatic;
  // With none, no supply is compared, but the counted and automatic goals still may not stand
  // together.
  CellType source;
};

constexpr ObstacleGoal kObstacleGoals[] = {
    {GoalType::stone0, GoalType::stone0_auto, CellType::stone},
    {GoalType::stone10, GoalType::stone10_auto, CellType::pie_bomb1},
    {GoalType::firefly, GoalType::firefly_auto, CellType::firefly},
    {GoalType::hardstone1, GoalType::hardstone1_auto, CellType::hard_stone},
    {GoalType::move_static_stone, GoalType::move_static_stone_auto, CellType::move_static_stone},
    {GoalType::lock_chain, GoalType::lock_auto, CellType::lock_chain},
    {GoalType::oil, GoalType::oil_auto, CellType::oil},
    // These can also fall in or grow.
    {GoalType::movestone, GoalType::movestone_auto, CellType::none},
    {GoalType::hard_move_stone, GoalType::hard_move_stone_auto, CellType::none},
    {GoalType::bottle, GoalType::bottle_auto, CellType::none},
    {GoalType::chocolate, GoalType::chocolate_auto, CellType::none},
};

// Valid values of propPos therefore run from 0 to 2.
constexpr int kBoosterSlots = 3;

/// What the loader only warns about is a fault in the game's own levels.
LevelData ParseStrictly(std::string_view text, int number) {
  // Messages of every type are gathered here while the level is parsed, and raised to errors once
  // the listener's scope has ended. Logging them from inside the listener would call it again for
  // its own output.
  std::vector<std::string> warnings;
  LevelData level = [&] {
    const Log::Listener listener([&](LogType, std::string_view message) { warnings.emplace_back(message); });
    return ParseLevel(text, number);
  }();
  for (const std::string& warning : warnings) Log::Error("{}", warning);
  return level;
}

/// Every middle cell and stacked cell that the level writes.
std::vector<CellCode> WrittenCells(const LevelData& level) {
  const LevelLayers& layers = level.NormalMapData;
  std::vector<CellCode> cells;
  for (const GridPosition pos : layers.middle.Positions()) {
    // Codes are read just where the layout marks a plain cell; text in the layers at other
    // positions is passed over.
    if (level.SpecialMapData.map[pos] != LabelString::kCell) continue;
    const auto add = [&](const LevelMatrix& matrix, auto parse) {
      if (const auto code = parse(matrix[pos])) {
        // Text that gives no code is an error only if the position is set and holds neither of the
        // two marker strings. An unset position is simply empty.
        cells.push_back(*code);
      } else if (matrix.IsSet(pos) && matrix[pos] != LabelString::kMiddleNull &&
                 matrix[pos] != LabelString::kLargeFill) {
        Log::Error("row {}, column {}: \"{}\" is no cell code", pos.row, pos.column, matrix[pos]);
      }
    };
    // One position can yield several codes: one from the middle layer and one from each stacked
    // layer.
    add(layers.middle, ParseMiddleCode);
    for (const LevelMatrix& have : layers.have) add(have, ParseChildCode);
  }
  return cells;
}

// Locks and oil lie in layers of their own, so their supply is the number of set positions there.
// Other types are counted among the cell codes, one for each, except that a firefly adds its hp:
// two fireflies with hp 3 and 2 supply 5.
int Supply(const LevelData& level, const std::vector<CellCode>& cells, CellType type) {
  if (type == CellType::lock_chain || type == CellType::oil) {
    const LevelMatrix& layer = type == CellType::oil ? level.NormalMapData.oil : level.NormalMapData.lock;
    return std::ranges::count_if(layer.Positions(), [&](GridPosition pos) { return layer.IsSet(pos); });
  }
  int supply = 0;
  for (const CellCode& cell : cells) {
    if (cell.type == type) supply += type == CellType::firefly ? *cell.hp : 1;
  }
  return supply;
}

// A surplus passes. With 9 on the board, a goal of 9 is accepted and a goal of 10 is an error.
void CheckSupply(const LevelData& level, GoalType goal, int supply) {
  const int wanted = level.goalCounts.ValueOr(goal);
  if (wanted > supply) Log::Error("the goal {} wants {}, and the board holds {}", goal, wanted, supply);
}

// Two tables are compared: `written` holds the goals as the level text names them, and
// level.goalCounts those that parsing kept. A goal found only in the first was dropped on the way,
// which the player would never see.
void CheckGoals(const LevelData& level, const GoalCounts& written, const std::vector<CellCode>& cells) {
  if (level.goalCounts.empty()) Log::Error("the level has no goal");
  for (const auto& [goal, count] : written) {
    // The goals from the jelly bears on are in every level's table, written or not.
    if (goal >= GoalType::jelly_bear_auto) continue;
    // This test comes before the one for dropped goals, so a hopeless goal gets one message, not
    // two.
    if (std::ranges::count(kHopelessGoals, goal) > 0) {
      Log::Error("the goal {} cannot be won or shown", goal);
    } else if (!level.goalCounts.contains(goal)) {
      Log::Error("the goal {} is dropped: it counts nothing, or three others come before it", goal);
    }
  }
  for (const auto& [counted, automatic, source] : kObstacleGoals) {
    if (written.contains(counted) && written.contains(automatic))
      Log::Error("the goal {} stands beside {}", counted, automatic);
    // When ratioeggStr contains radio_stone, the stones on the board are no upper limit, so their
    // supply is not compared.
    const bool canHatch = source == CellType::stone && Contains(level.ratioeggStr, "radio_stone");
    if (source != CellType::none && !canHatch) CheckSupply(level, counted, Supply(level, cells, source));
  }
  for (int goal = ToInt(GoalType::bigstone_type1); goal <= ToInt(GoalType::bigstone_type8); ++goal) {
    // The goals bigstone_type1 to bigstone_type8 must stay consecutive in the enum, because the
    // type is worked out from the distance to the first. Types 1 to 4 count 9 pieces a stone and
    // the rest 16, so two stones of type 3 supply 18 and two of type 6 supply 32.
    const int type = goal - ToInt(GoalType::bigstone_type1) + 1;
    const auto isOfType = [&](const CellCode& cell) { return cell.type == CellType::bigstone && cell.number == type; };
    // A stone is reported once for each of its pieces.
    CheckSupply(level, GoalType(goal), std::ranges::count_if(cells, isOfType) * (type < 5 ? 9 : 16));
  }
}

/// The goal is every board cell, and a factory never leaves its own.
void CheckFootCloth(const LevelData& level) {
  if (!level.goalCounts.contains(GoalType::footcloth_auto)) return;
  const auto factory = Assets::Get<CellInfos>(CellInfos::kAssetKind)->GetInfo(CellType::factory);
  // If there is no entry for the factory, it counts as refusing the cloth.
  const bool factoryTakesCloth = factory && factory->AllowCarpetSpread;
  const LevelLayers& layers = level.NormalMapData;
  for (const GridPosition pos : layers.middle.Positions()) {
    // Positions off the board need no cloth, and those that already have it are done.
    if (!level.SpecialMapData.HasCell(pos) || layers.footcloth.IsSet(pos)) continue;
    const auto code =
        level.SpecialMapData.map[pos] == LabelString::kCell ? ParseMiddleCode(layers.middle[pos]) : std::nullopt;
    // A cell is dead when it has no code and its middle text is neither marker string. A board
    // cell that the layout does not mark as plain has no code either, so its middle text alone
    // decides.
    const bool isDead =
        !code && layers.middle[pos] != LabelString::kMiddleNull && layers.middle[pos] != LabelString::kLargeFill;
    if (isDead || (code && code->type == CellType::factory && !factoryTakesCloth)) {
      Log::Error("row {}, column {}: foot cloth cannot cover this cell", pos.row, pos.column);
    }
  }
}

// Each bad position is logged and the loop goes on, so one run shows them all. `what` names the
// list in the message.
void RequireCells(const LevelData& level, std::string_view what, const std::vector<GridPosition>& positions) {
  for (const GridPosition pos : positions) {
    if (!level.SpecialMapData.HasCell(pos))
      Log::Error("{}: row {}, column {} is no board cell", what, pos.row, pos.column);
  }
}

void CheckLists(const LevelData& level) {
  const LevelLayout& layout = level.SpecialMapData;
  RequireCells(level, LabelString::kNew, layout.spawnPoints);
  RequireCells(level, LabelString::kExit, layout.exits);
  for (const auto& [exit, entrance] : layout.portals) RequireCells(level, LabelString::kFrom, {exit, entrance});
  for (const auto& road : layout.roads) RequireCells(level, LabelString::kRoad, road);
  for (const CoveringEntry& cover : level.NormalMapData.covering) {
    const LevelMatrix::Area area{cover.anchor, cover.rows, cover.columns};
    // The whole area must lie on the board before its positions are looked up one by one. This
    // throws, so the remaining covers and the tutorial of the level are not looked at.
    if (!layout.map.Contains(area)) throw Error("{}: a cover leaves the board", LabelString::kCovering);
    RequireCells(level, LabelString::kCovering, area.Positions());
  }
}

// A drag needs exactly two positions at distance 1, which means cells that share an edge: row 2,
// columns 3 and 4 will do, but a diagonal pair will not. Guide types without a case here count as
// impossible, so a new type needs its own case.
bool CanBeCompleted(const HelpStep& step) {
  switch (step.gt) {
    case GuideType::None: return true;
    case GuideType::ClickBorad: return !step.ctrlPos.empty();
    case GuideType::Drag: return step.ctrlPos.size() == 2 && step.ctrlPos[0].GetEuclideanDistance(step.ctrlPos[1]) == 1;
    case GuideType::ClickMagicProp: return step.propPos >= 0 && step.propPos < kBoosterSlots;
    default: return false;
  }
}

void CheckTutorial(const LevelData& level) {
  for (std::size_t i = 0; i < level.HelpData.size(); ++i) {
    const HelpStep& step = level.HelpData[i];
    // Stages are numbered from 1 in the messages, so HelpData[0] is reported as stage 1.
    const std::string stage = fmt::format("{}{}", LabelString::kStage, i + 1);
    if (step.text.empty()) Log::Error("{} has no text", stage);
    if (!CanBeCompleted(step)) Log::Error("{} cannot be completed", stage);
    RequireCells(level, stage, step.ctrlPos);
  }
}

// A missing text throws before anything is parsed. The goal table is read from the text a second
// time because level.goalCounts no longer shows which goals were dropped.
void CheckLevel(int number) {
  const auto text = ConfigReader::ReadConfig(number);
  if (!text) throw Error("is missing: the levels are numbered from 1, without gaps");
  const LevelData level = ParseStrictly(*text, number);
  LevelPlayability::RequireSomeMatch(level);
  CheckGoals(level, ConfigReader::TargetStrToMap(*text), WrittenCells(level));
  CheckFootCloth(level);
  CheckLists(level);
  CheckTutorial(level);
}

const Check::Register kEveryLevelCanBeWon([] {
  // The number of files sets the last level to ask for, which is how a gap shows: with files 1, 2
  // and 4 the count is 3, and level 3 is reported as missing.
  const int count = static_cast<int>(Resources::List("Levels/MainMap").size());
  for (int number = 1; number <= count; ++number)
    Check::Item(ConfigReader::LevelPath(number), [&] { CheckLevel(number); });
});

}  // namespace

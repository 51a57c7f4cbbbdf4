/*
 * Reads a level's goals and the boosters it offers. Constant tables pair each written word with a
 * goal or an item, and the readers walk the tables and not the text, so goals are added in table
 * order wherever they stand in the file. TargetStrToMap adds the counted goals, then the automatic
 * ones whose tag is present, then the implicit ones. GoalKey searches the first two tables the
 * other way round, from goal to key.
 */
#include <algorithm>
#include <span>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "match3/board/file/ConfigReader.h"
#include "match3/board/file/LabelString.h"
#include "match3/board/file/LevelLimits.h"

namespace Zorvik::Match3Core::ConfigReader {
namespace {

using enum GoalType;

// In the counted table `key` is the bare word, which ReadKey puts in brackets. In the automatic
// table it is the whole tag, because the text is searched for it as it stands.
struct WrittenGoal {
  std::string_view key;
  GoalType goal;
};

// The order of these tables is the order in which a level shows its goals.
constexpr WrittenGoal kCountedGoals[] = {
    {"target_s0", color0},
    {"target_s1", color1},
    {"target_s2", color2},
    {"target_s3", color3},
    {"target_s4", color4},
    {"target_s5", color5},
    {"target_s12", collection1},
    {"target_s13", collection2},
    {"target_line", tool_line},
    {"target_bomb", tool_bomb},
    {"target_same", tool_same},
    {"target_line_line", tool_line_line},
    {"target_bomb_bomb", tool_bomb_bomb},
    {"target_bomb_line", tool_bomb_line},
    {"target_same_same", tool_same_same},
    {"target_same_line", tool_same_line},
    {"target_same_bomb", tool_same_bomb},
    {"target_stone_0", stone0},
    {"target_stone_1", stone1},
    {"target_stone_10", stone10},
    {"target_stone_20", stone20},
    {"target_movestone", movestone},
    {"target_chocolate", chocolate},
    {"target_lock", lock_chain},
    {"target_oil", oil},
    {"target_firefly", firefly},
    {"target_move_static_stone", move_static_stone},
    {"target_move_static_stone_rand", move_static_stone_rand},
    {"target_hard_move_stone", hard_move_stone},
    {"target_hardstone1", hardstone1},
    {"target_bigstone_type1", bigstone_type1},
    {"target_bigstone_type2", bigstone_type2},
    {"target_bigstone_type3", bigstone_type3},
    {"target_bigstone_type4", bigstone_type4},
    {"target_bigstone_type5", bigstone_type5},
    {"target_bigstone_type6", bigstone_type6},
    {"target_bigstone_type7", bigstone_type7},
    {"target_bigstone_type8", bigstone_type8},
    {"target_bottle", bottle},
};

// These tags enclose no value, so one of them anywhere in the text is enough. The opening bracket
// is part of the match, so "[-target_oil_auto]" does not switch the goal on.
constexpr WrittenGoal kAutomaticGoals[] = {
    {"[target_stone_0_auto]", stone0_auto},
    {"[target_stone_1_auto]", stone1_auto},
    {"[target_stone_10_auto]", stone10_auto},
    {"[target_stone_20_auto]", stone20_auto},
    {"[target_movestone_auto]", movestone_auto},
    {"[target_chocolate_auto]", chocolate_auto},
    {"[target_lock_auto]", lock_auto},
    {"[target_oil_auto]", oil_auto},
    {"[target_firefly_auto]", firefly_auto},
    {"[target_move_static_stone_auto]", move_static_stone_auto},
    {"[target_move_static_stone_rand_auto]", move_static_stone_rand_auto},
    {"[target_hard_move_stone_auto]", hard_move_stone_auto},
    {"[target_hardstone1_auto]", hardstone1_auto},
    {"[target_bottle_auto]", bottle_auto},
};

// No tag stands for these: every level gets them with a count of 0, and GoalKey finds no written
// key for them.
constexpr GoalType kImplicitGoals[] = {jelly_bear_auto,    jelly_auto,         footcloth_auto,     collect_type1_auto,
                                       collect_type2_auto, collect_type3_auto, collect_type4_auto, collect_type5_auto,
                                       collect_type6_auto, collect_type7_auto, collect_type8_auto};

struct BoosterWord {
  std::string_view word;
  Item item;
};

constexpr BoosterWord kStartBoosters[] = {
    {"beforelineline", Item::LineBooster}, {"beforebombbomb", Item::BombBooster}, {"beforesame", Item::SameBooster}};

// Two words may name the same item, as "same" and "glove" do, so a level may use either.
constexpr BoosterWord kLevelBoosters[] = {{"same", Item::Glove},
                                          {"glove", Item::Glove},
                                          {"bomb", Item::Cross},
                                          {"cross", Item::Cross},
                                          {"hammer", Item::Hammer}};

/// No list offers every booster. "none" is just a word that names none. Line breaks may be either kind.
BoosterStates ReadBoosters(std::string_view value, std::span<const BoosterWord> known) {
  std::string list(value);
  // Line breaks are deleted and do not separate words: "hammer" and "bomb" on two lines without a
  // comma become "hammerbomb", which matches nothing.
  std::erase_if(list, [](char c) { return c == '\n' || c == '\r'; });
  const std::vector<std::string_view> words = Split(list, ',');
  BoosterStates states;
  // An empty list, which is also what an absent key gives, offers every booster in `known`. The |=
  // keeps an earlier match: when only "same" is listed, the entry for "glove" comes later and must
  // not take Glove away again.
  for (const auto& [word, item] : known) states[item] |= list.empty() || std::ranges::count(words, word) > 0;
  return states;
}

}  // namespace

GoalCounts TargetStrToMap(std::string_view text) {
  GoalCounts goals;
  for (const auto& [key, goal] : kCountedGoals) {
    const std::string_view value = ReadKey(text, key);
    // An absent key and an empty value both mean that the level does not ask for this goal, so
    // neither is logged.
    if (value.empty()) continue;
    const int count = LevelLimits::RequireNumber(value, key, LevelLimits::kGoalCount);
    if (count <= 0) Log::Warning("{}: a goal of {} counts nothing, so the level does not have it", key, count);
    // This compares the text and not the number: "0" is left out, while a count such as -3 is
    // logged above and still handed to Add.
    if (value != "0") goals.Add(goal, count);
  }
  for (const auto& [tag, goal] : kAutomaticGoals) {
    // The 0 is no written count, so it is not logged as one in the counted table would be.
    if (Contains(text, tag)) goals.Add(goal, 0);
  }
  for (const GoalType goal : kImplicitGoals) goals.Add(goal, 0);
  return goals;
}

std::string GoalKey(GoalType goal) {
  // Spans let one loop search two arrays of different lengths.
  const std::span<const WrittenGoal> tables[] = {kCountedGoals, kAutomaticGoals};
  for (const std::span<const WrittenGoal> table : tables) {
    const auto found = std::ranges::find(table, goal, &WrittenGoal::goal);
    // A counted goal gives a bare key such as "target_oil", an automatic one its tag with the
    // brackets, "[target_oil_auto]".
    if (found != table.end()) return std::string(found->key);
  }
  // Reached by goals that stand in neither table, such as the implicit ones, which are shown by
  // the name of their enum value.
  return fmt::format("{}", goal);
}

BoosterStates BoosterToolsToMap(std::string_view text) {
  // The two booster lists do not share their words: "beforesame" counts only here, and "same" only
  // in MagicToolsToMap.
  return ReadBoosters(ReadKey(text, LabelString::kMagicSelect), kStartBoosters);
}

BoosterStates MagicToolsToMap(std::string_view text) {
  return ReadBoosters(ReadKey(text, LabelString::kMagicGaming), kLevelBoosters);
}

}  // namespace Zorvik::Match3Core::ConfigReader

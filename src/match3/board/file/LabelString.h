/*
 * Holds the words of the level format in one place, so that the readers agree on their spelling.
 * Keys are bare words, and ConfigReader adds the brackets; kStage is only the front of a key, to
 * which the stage's number is added. kHole and kNothing are both "0" but mean different things, no
 * cell in the map and no jelly in "jelly", so use the one that belongs to the matrix. The length
 * of kChances is written out: taking a key away without lowering it would leave an empty key at
 * the end.
 */
#pragma once

#include <array>
#include <string_view>

#include "core/Prelude.h"

/// The keys of a level file. Those of the goals, the boosters and the refill stages are in their readers' tables.
namespace Zorvik::Match3Core::LabelString {

using Key = std::string_view;

// In the whole text.
inline constexpr Key kConfig = "config", kScreen = "screen", kHelp = "help";
// One key may begin with another, because a lookup includes the closing bracket: "[radio]" does
// not occur in "[radio_egg]".
inline constexpr Key kRadio = "radio", kRadioEgg = "radio_egg", kRadioEggGood = "radio_egg_good";
inline constexpr Key kMagicChargeNeed = "magic_charge_need";
// The boosters offered, as words with commas between them. Each key has its own set of known
// words, and an absent or empty list offers that whole set.
inline constexpr Key kMagicSelect = "magic_select", kMagicGaming = "magic_gaming";

// In "config".
inline constexpr Key kRowCount = "row_count", kColumnCount = "column_count";
inline constexpr Key kColorCount = "color_count", kMovesTotal = "moves_total";

// The matrices of "screen".
inline constexpr Key kMap = "map", kMiddle = "middle";
// The index is one less than the number in the key: kHave[0] is "have1".
inline constexpr std::array<Key, 4> kHave = {"have1", "have2", "have3", "have4"};
// Where bears are placed or counted, any entry of "jelly" other than kNothing counts as jelly.
inline constexpr Key kJelly = "jelly", kOil = "oil", kLock = "lock", kMoveOil = "moveoil";
// The entries of "jelly_bear" are letters that stand for sizes of bears, and upper and lower case
// mean the same.
inline constexpr Key kFootCloth = "footcloth", kJellyBear = "jelly_bear";
inline constexpr Key kCoin = "coin", kColor2 = "color2", kCollectType = "collect_type";

// The lists of "screen".
inline constexpr Key kNew = "new", kFrom = "from", kExit = "exit", kBar = "bar", kRoad = "road";
inline constexpr Key kCovering = "covering";

// In "help", and in each of its stages.
inline constexpr Key kStageCount = "stagecount", kStage = "stage";
// The older tutorial format uses these five words too, but as labels at the head of a line,
// "area:" in place of "[area]". A change of spelling here changes both formats.
inline constexpr Key kType = "type", kArea = "area", kPicPos = "picpos", kText = "text", kPoint = "point";

// In the weight sections.
inline constexpr Key kColorWeight = "color_weight";
// These are keys of their own, and a lookup of "color_weight" does not stop at either of them.
inline constexpr Key kColorWeightTail5 = "color_weight_tail_5", kColorWeightTail10 = "color_weight_tail_10";
/// In the order in which a draw tries them.
inline constexpr std::array<Key, 40> kChances = {"radio_stone_1",
                                                 "radio_stone_2",
                                                 "radio_stone_3",
                                                 "radio_stone_4",
                                                 "radio_stone_5",
                                                 "radio_chocolate_1",
                                                 "radio_chocolate_2",
                                                 "radio_move_stone_1",
                                                 "radio_move_stone_2",
                                                 "radio_move_stone_3",
                                                 "radio_move_stone_4",
                                                 "radio_move_stone_5",
                                                 "radio_hard_move_stone_1",
                                                 "radio_hard_move_stone_2",
                                                 "radio_hard_move_stone_3",
                                                 "radio_hard_move_stone_4",
                                                 "radio_hard_move_stone_5",
                                                 "radio_bottle",
                                                 "radio_bomb_timer_5",
                                                 "radio_bomb_timer_7",
                                                 "radio_bomb_timer_9",
                                                 "radio_bomb_timer_12",
                                                 "radio_bomb_timer_15",
                                                 "radio_bomb_timer_20",
                                                 "radio_bomb_timer_30",
                                                 "radio_color2",
                                                 "radio_coin_1",
                                                 "radio_coin_2",
                                                 "radio_tool_1",
                                                 "radio_tool_2",
                                                 "radio_tool_4",
                                                 "radio_tool_5",
                                                 "radio_tool_6",
                                                 "radio_tool_7",
                                                 "radio_tool_8",
                                                 "radio_tool_9",
                                                 "radio_tool_11",
                                                 "radio_tool_12",
                                                 "radio_fruit_12",
                                                 "radio_fruit_13"};

// Entries of the matrices.
inline constexpr std::string_view kHole = "0", kCell = "1", kNothing = "0", kNothingAlias = "Z";
inline constexpr std::string_view kRandomPiece = "normal_*", kMiddleNull = "middle_null";
/// Stands in "middle" for a cell that lies under a large obstacle.
inline constexpr std::string_view kLargeFill = "piebomb_fill";

}  // namespace Zorvik::Match3Core::LabelString

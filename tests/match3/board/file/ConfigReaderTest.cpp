/*
 * Feeds short strings to the functions that turn level text into goals, boosters, tutorial steps,
 * matrices and lists. A value stands between two copies of its [key] tag, and lists inside it are
 * split by lines and commas. The cases dwell on ragged or faulty input, since what happens then
 * differs by function: a default value, a dropped entry, a log message, an empty list or an Error.
 */
#include "match3/board/file/ConfigReader.h"

#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "match3/board/file/ConfigConversions.h"

namespace Zorvik::Match3Core::ConfigReader {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using Cells = std::vector<GridPosition>;

TEST(ConfigReader, FindsTheValueBetweenTwoTags) {
  // The question mark is the default. The first closing tag ends the value, a longer key such as
  // k_2 is not taken for k, and [-k] opens nothing, so the search goes on behind it. Two tags with
  // nothing between them give an empty value, but a bare line break or a missing closing tag gives
  // the default.
  const std::pair<std::string_view, std::string_view> cases[] = {{"[k]1[k]2[k]", "1"},
                                                                 {"[k_2]1[k_2][k]2[k]", "2"},
                                                                 {"[-k]0[k] [k]1[k]", "1"},
                                                                 {"[k]1[k][-k]0[k]", "1"},
                                                                 {"[k][k]", ""},
                                                                 {"[-k]0[k]", "?"},
                                                                 {"[-k]0[k][k]1", "?"},
                                                                 {"[k]1", "?"},
                                                                 {"[k]\r\n[k]", "?"},
                                                                 {"[K]1[K]", "?"},
                                                                 {"", "?"}};
  for (const auto& [text, value] : cases) EXPECT_EQ(ReadKey(text, "k", "?"), value) << text;
  // The number is padded to three digits, and a longer one is kept whole.
  EXPECT_EQ(LevelPath(45), "Levels/MainMap/level_001_045");
  EXPECT_EQ(LevelPath(1234), "Levels/MainMap/level_001_1234");
}

TEST(ConfigReader, RepairsRaggedMatrices) {
  // The target is two rows of three, filled up with d. Missing rows are added at the top, so a
  // single line becomes the bottom row. Of too many lines the last ones are kept: blank lines
  // don't count, a and b fall away, spaces and tabs are trimmed, and the fourth value h is cut.
  // Commas at the start of a line are dropped, while an empty value between two others stays
  // empty.
  const std::pair<std::string_view, TextTable> cases[] = {
      {" \r\n", {{"d", "d", "d"}, {"d", "d", "d"}}},
      {"1,1,0", {{"d", "d", "d"}, {"1", "1", "0"}}},
      {"a\nb\r\n\r\n c,\tc \n\ne,f,g,h\n", {{"c", "c", "d"}, {"e", "f", "g"}}},
      {",,1\n1,,1", {{"1", "d", "d"}, {"1", "", "1"}}}};
  for (const auto& [text, matrix] : cases) EXPECT_EQ(AnalysisMatrixHaveSplitMap(text, 2, 3, "d"), matrix) << text;
}

// Written in the reverse order, every goal key and tag is read back in the order in which a level shows its goals.
TEST(ConfigReader, ReadsEveryGoalKeyInItsOrder) {
  using enum GoalType;
  // The rows stand in the order expected from the reader, not in that of the text, which the loops
  // below build back to front.
  const std::pair<std::string_view, GoalType> counted[] = {{"s0", color0},
                                                           {"s1", color1},
                                                           {"s2", color2},
                                                           {"s3", color3},
                                                           {"s4", color4},
                                                           {"s5", color5},
                                                           {"s12", collection1},
                                                           {"s13", collection2},
                                                           {"line", tool_line},
                                                           {"bomb", tool_bomb},
                                                           {"same", tool_same},
                                                           {"line_line", tool_line_line},
                                                           {"bomb_bomb", tool_bomb_bomb},
                                                           {"bomb_line", tool_bomb_line},
                                                           {"same_same", tool_same_same},
                                                           {"same_line", tool_same_line},
                                                           {"same_bomb", tool_same_bomb},
                                                           {"stone_0", stone0},
                                                           {"stone_1", stone1},
                                                           {"stone_10", stone10},
                                                           {"stone_20", stone20},
                                                           {"movestone", movestone},
                                                           {"chocolate", chocolate},
                                                           {"lock", lock_chain},
                                                           {"oil", oil},
                                                           {"firefly", firefly},
                                                           {"move_static_stone", move_static_stone},
                                                           {"move_static_stone_rand", move_static_stone_rand},
                                                           {"hard_move_stone", hard_move_stone},
                                                           {"hardstone1", hardstone1},
                                                           {"bigstone_type1", bigstone_type1},
                                                           {"bigstone_type2", bigstone_type2},
                                                           {"bigstone_type3", bigstone_type3},
                                                           {"bigstone_type4", bigstone_type4},
                                                           {"bigstone_type5", bigstone_type5},
                                                           {"bigstone_type6", bigstone_type6},
                                                           {"bigstone_type7", bigstone_type7},
                                                           {"bigstone_type8", bigstone_type8},
                                                           {"bottle", bottle}};
  const std::pair<std::string_view, GoalType> tagged[] = {{"stone_0", stone0_auto},
                                                          {"stone_1", stone1_auto},
                                                          {"stone_10", stone10_auto},
                                                          {"stone_20", stone20_auto},
                                                          {"movestone", movestone_auto},
                                                          {"chocolate", chocolate_auto},
                                                          {"lock", lock_auto},
                                                          {"oil", oil_auto},
                                                          {"firefly", firefly_auto},
                                                          {"move_static_stone", move_static_stone_auto},
                                                          {"move_static_stone_rand", move_static_stone_rand_auto},
                                                          {"hard_move_stone", hard_move_stone_auto},
                                                          {"hardstone1", hardstone1_auto},
                                                          {"bottle", bottle_auto}};
  std::string text;
  std::vector<std::pair<GoalType, int>> expected;
  for (std::size_t i = 0; i < std::size(counted); ++i) {
    // Putting each key in front reverses the text, so a reader that followed the text would fail.
    // The counts run from 1 for s0 upward and are all different, which shows when two keys have
    // been mixed up.
    text = fmt::format("[target_{0}]{1}[target_{0}]", counted[i].first, i + 1) + text;
    expected.emplace_back(counted[i].second, int(i) + 1);
  }
  for (const auto& [name, goal] : tagged) {
    // A tag has no count of its own; it is read as 0.
    text = fmt::format("[target_{}_auto]", name) + text;
    expected.emplace_back(goal, 0);
  }
  // These eleven come out although the text names none of them.
  for (const GoalType goal :
       {jelly_bear_auto, jelly_auto, footcloth_auto, collect_type1_auto, collect_type2_auto, collect_type3_auto,
        collect_type4_auto, collect_type5_auto, collect_type6_auto, collect_type7_auto, collect_type8_auto}) {
    expected.emplace_back(goal, 0);
  }
  EXPECT_THAT(TargetStrToMap(text), testing::ElementsAreArray(expected));
  // A count of 0 and an empty count add no goal, which leaves the same eleven.
  EXPECT_THAT(TargetStrToMap("[target_s3]0[target_s3][target_s4][target_s4]"), testing::SizeIs(11));
}

TEST(ConfigReader, OffersTheBoostersThatAreNamed) {
  // Without the key all three boosters are offered. Once it is there, just the ones it names are.
  EXPECT_THAT(MagicToolsToMap(""),
              ElementsAre(Pair(Item::Glove, true), Pair(Item::Cross, true), Pair(Item::Hammer, true)));
  // The wand switches on Cross, and bomb matches none of the three.
  EXPECT_THAT(MagicToolsToMap("[magic_gaming]\nbomb,wand\n[magic_gaming]"),
              ElementsAre(Pair(Item::Glove, false), Pair(Item::Cross, true), Pair(Item::Hammer, false)));
  EXPECT_THAT(MagicToolsToMap("[magic_gaming]\r\nglove,hammer\r\n[magic_gaming]"),
              ElementsAre(Pair(Item::Glove, true), Pair(Item::Cross, false), Pair(Item::Hammer, true)));
  // A word that names no booster switches them all off, unlike a missing key.
  EXPECT_THAT(BoosterToolsToMap("[magic_select]none[magic_select]"), testing::Each(Pair(testing::_, false)));
}

TEST(ConfigReader, ReadsPastAFaultyTutorialStep) {
  std::vector<std::string> log;
  const Log::Listener listener([&](LogType, std::string_view message) { log.emplace_back(message); });
  // The text promises three stages but holds only the first and the third. The first has a type
  // that is no number and an area with an odd count of values.
  const auto steps = AnalysisHelpDatas(
      "[stagecount]3[stagecount]"
      "[stage1][type]x[type][area]1,2,3[area][picpos]2[picpos][text]\r\n\nHi\n[text][point]0,0[point][stage1]"
      "[stage3][type]4[type][area]1[area][picpos]0[picpos][text]Tap[text][point]2[point][stage3]");

  // Faults are logged in the order in which they are met, each with the key it belongs to; the
  // missing second stage is reported under stagecount.
  EXPECT_THAT(log,
              ElementsAre("引导数据有问题，key：type", "引导数据有问题，key：area", "引导数据有问题，key：stagecount"));
  // The faulty step is kept with what could be read from it, and the missing one is passed over,
  // so stage 3 becomes entry 1.
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0].gt, GuideType::None);
  // Values are taken in pairs: 1,2 makes a cell and the 3 left over is dropped.
  EXPECT_EQ(steps[0].hightLightPos, (Cells{{1, 2}}));
  EXPECT_THAT(steps[0].ctrlPos, IsEmpty());
  // One line break is taken off at each end, whether \r\n or \n; the second one in front of the
  // text stays.
  EXPECT_EQ(steps[0].text, "\nHi");
  // In this type of step, area and point hold a single number each, the index of a prop and not a
  // cell.
  EXPECT_EQ(steps[1].hightLightProp, 1);
  EXPECT_EQ(steps[1].propPos, 2);
}

TEST(ConfigReader, ConvertsKeysAndTheOlderTutorial) {
  // The empty string passes as a number, so a caller that needs a digit has to check for it first.
  EXPECT_TRUE(IsInt("") && IsInt("-12") && !IsInt("1.5"));
  EXPECT_FALSE(ReadFile("/no/such/level"));
  // A key with nothing between its tags counts as absent here, although ReadKey returns its empty
  // value and not the default.
  EXPECT_TRUE(HasKey("[k]1[k]", "k") && !HasKey("[k][k]", "k"));
  // A [-k] switches the key off even when it comes after a complete true value, and a value that
  // is never closed is not true.
  EXPECT_TRUE(ReadKeyBool("[k]true[k]", "k") && !ReadKeyBool("[k]true[k][-k]", "k") && !ReadKeyBool("[k]true", "k"));
  // Each pair holds the whole text with both tags, and then the tag alone; the space between two
  // entries is skipped.
  EXPECT_THAT(ReadBatchKey("[a]1[a] [b]2[b]"), ElementsAre(Pair("[a]1[a]", "[a]"), Pair("[b]2[b]", "[b]")));

  const std::string step = "{\ntype:3\narea:0,0,0,1\npicpos:\ntext:Go\npoint:0,0,0,1\n}\n";
  // The older form has one step in each pair of braces. The second has a single number as its
  // area, which makes no cell, and it is left out.
  const auto steps = AnalysisHelpData(step + "{\ntype:3\narea:0\npicpos:1\ntext:Go\npoint:0,0\n}");
  ASSERT_EQ(steps.size(), 1u);
  // An empty picpos is read as 5.
  EXPECT_EQ(steps[0].picPos, 5);
  EXPECT_EQ(steps[0].ctrlPos, (Cells{{0, 0}, {0, 1}}));
  // One closing brace too many voids the whole list, even the good step before it.
  EXPECT_THAT(AnalysisHelpData(step + "}"), IsEmpty());
}

TEST(ConfigReader, ConvertsMatricesAndLists) {
  // Each character is a value of its own: x counts as 0, while the space and the bracket are
  // skipped.
  EXPECT_THAT(ParseMatrix(" 1 x]\r\n7"), ElementsAre(1, 0, 7));
  EXPECT_THAT(ParseMatrixInt("1x3\r\n4", 2, 3), ElementsAre(0, 0, 1, 0, 4, 0));
  EXPECT_THAT(ParseMatrixString("a, b\nc"), ElementsAre("a", "b", "c"));
  // With one row wanted, the last line is used and its third value is cut.
  EXPECT_THAT(ParseMatrixString("x\naa,b,c", 1, 2), ElementsAre("aa", "b"));
  // Too few values for the asked width are an error here, whereas the V3 reader below fills up
  // with "0".
  EXPECT_THROW(ParseMatrixString("a", 1, 2), Error);
  EXPECT_THAT(ParseMatrixStringV3("aa,b\nc", 2), ElementsAre("aa", "b", "c", "0"));
  // The last line comes first, so row 0 is the bottom. A short line is filled with "0", and a row
  // without any text stays empty.
  EXPECT_EQ(ParseMatrixTo2DArray("ab\nc", 2, 3), (TextTable{{"c", "0"}, {"a", "b"}, {}}));
  // Each line is a row and a column to mark with "1"; the point (5, 5) lies outside two by two and
  // is skipped.
  EXPECT_EQ(V2PointTo2DArray("1,0\n5,5", 2, 2), (TextTable{{"0", "0"}, {"1", "0"}}));
  EXPECT_EQ(AnalysisMatrixNoSplitMap("a", 2, 2, "d"), (TextTable{{"d", "d"}, {"a", "d"}}));
  EXPECT_EQ(BarStrToDic("1,1,1,2\n3,3\n4,4,5,4").at(0).Value, (GridPosition{5, 4}));
  // The 5 has no partner and is dropped, and the line with a lone 6 makes no road.
  EXPECT_THAT(RoadStrToMap("1,2,3,4,5\n6"), ElementsAre(Cells{{1, 2}, {3, 4}}));
  // The key is the second cell of a line, and lines that share it are gathered: (5, 2) gets both
  // (1, 2) and (2, 2).
  EXPECT_THAT(FromStrToMap("1,2,5,2\n2,2,5,2"), ElementsAre(Pair(GridPosition{5, 2}, Cells{{1, 2}, {2, 2}})));
  // Empty lines are skipped and the \r is taken off.
  EXPECT_THAT(CoveringStrToMap("\na\r\nb\n"), ElementsAre("a", "b"));
  // The line x holds no list and is dropped. A colon splits like a comma and the closing bracket
  // is removed, so a REPEAT arrives in two parts, "REPEAT(2" and "J", and is not yet expanded.
  EXPECT_THAT(AnalysisNewCellData("x\n1, 2,REPEAT(2:J)"), ElementsAre(ElementsAre("1", "2", "REPEAT(2", "J")));
}

}  // namespace
}  // namespace Zorvik::Match3Core::ConfigReader

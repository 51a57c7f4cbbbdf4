/*
 * Checks how level text becomes a LevelData, when it is refused, and what a refused level leaves
 * in the loader. The tests take a fixture or build a small text with Level and Tag, then compare
 * the parsed fields or the reason that Refusal takes from the thrown Error. Where a problem only
 * reaches the log, a Log::Listener collects the messages during the parse. Rows are counted in two
 * ways: matrices and their messages start at the first written row, but spawn points, walls and
 * portals count from the bottom of the board.
 */
#include "match3/board/file/LevelParser.h"

#include "engine/assets/Resources.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/platform/Random.h"
#include "match3/board/file/CellCode.h"
#include "match3/board/file/ConfigReader.h"
#include "match3/board/file/LevelLoader.h"
#include "support/engine/EngineTest.h"
#include "support/game/FixtureLevels.h"

namespace Zorvik::Match3Core {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using Cells = std::vector<GridPosition>;

std::string Tag(std::string_view key, std::string_view value) {
  return fmt::format("[{0}]{1}[{0}]", key, value);
}

/// The first copy of a key holds, so `top` and `config` override what follows them.
std::string Level(std::string_view screen, std::string_view top = "", std::string_view config = "") {
  // A case starts from nine rows and columns, five colours and twenty moves. `config` goes inside
  // the section ahead of these, `top` ahead of the section itself.
  const std::string usual =
      Tag("row_count", "9") + Tag("column_count", "9") + Tag("color_count", "5") + Tag("moves_total", "20");
  return std::string(top) + Tag("config", std::string(config) + usual) + Tag("screen", screen);
}

LevelData Fixture(int level) {
  return ParseLevel(FixtureLevels::Text(level));
}

/// Why the text is refused; empty when it loads.
std::string Refusal(std::string_view text) {
  // Only Error is caught. Any other exception escapes and fails the calling test, which is what
  // gives the damaged texts below their force.
  try {
    ParseLevel(text);
    return "";
  } catch (const Error& error) {
    return error.what();
  }
}

TEST(LevelParser, ReadsSettingsMapAndTutorial) {
  const LevelData level = Fixture(FixtureLevels::kTutorial);
  // Six rows, one empty at the top and none at the bottom, leave 6 - 1 - 0 = 5 in use. The spawn
  // points therefore lie in row 4, the highest row with cells.
  EXPECT_EQ(std::tuple(level.row, level.column, level.ColorCount, level.stepCount, level.magicChargePoint),
            std::tuple(6, 7, 4, 15, 120));
  EXPECT_EQ(std::tuple(level.GetEmptyRowFromTop(), level.GetEmptyRowFromBottom(), level.GetVaildRow()),
            std::tuple(1, 0, 5));
  EXPECT_EQ(level.SpecialMapData.SpawnPointsInUse(), (Cells{{4, 1}, {4, 2}, {4, 3}, {4, 4}, {4, 5}}));
  EXPECT_EQ((level.NormalMapData.middle[{0, 3}]), "normal_2");
  EXPECT_EQ((level.NormalMapData.middle[{2, 3}]), "normal_*");
  EXPECT_TRUE(level.boosterToolsState.ValueOr(Item::SameBooster) && !level.magicToolsState.ValueOr(Item::Cross));
  EXPECT_THAT(level.ratioeggStr, HasSubstr("radio_tool_4"));
  ASSERT_EQ(level.HelpData.size(), 3u);
  EXPECT_EQ(level.HelpData[0].ctrlPos, (Cells{{0, 3}, {1, 3}}));
  EXPECT_EQ(level.HelpData[1].text, "Tap the hammer.");
}

// `new` takes two numbers, `from` four and `covering` six, so "x", "8,2,3", "1,2,3" and "1,1" drop
// out without a refusal. A road is read in pairs instead: 1,1,1,2,x keeps two cells and loses the
// odd end.
TEST(LevelParser, SkipsListEntriesOfTheWrongLength) {
  const LevelData level =
      ParseLevel(Level(Tag("new", "8,1\nx\n8,2,3") + Tag("exit", "0,4") + Tag("from", "1,2,3\n1,2,5,2") +
                       Tag("road", "1,1,1,2,x") + Tag("covering", "1,1\n1,2,3,4,5,6")));
  const LevelLayout& layout = level.SpecialMapData;
  EXPECT_EQ(layout.SpawnPointsInUse(), (Cells{{8, 1}}));
  EXPECT_TRUE(level.HasBottomExit());
  EXPECT_THAT(layout.portals, ElementsAre(testing::FieldsAre(GridPosition{1, 2}, GridPosition{5, 2})));
  EXPECT_THAT(layout.roads, ElementsAre(Cells{{1, 1}, {1, 2}}));
  EXPECT_THAT(level.NormalMapData.covering,
              ElementsAre(testing::FieldsAre(GridPosition{1, 2}, 3, 4, GoalType::color5, 6)));
}

TEST(LevelParser, KeepsThreeGoalsWithTheAreasFirst) {
  using enum GoalType;
  // s5 and s12 stand for color5 and collection1. s3 asks for 0 and takes no place. movestone is
  // dropped although it is written first, as the three places do not follow the order of the text.
  const std::string written = Tag("target_movestone", "4") + Tag("target_stone_10", "3") + Tag("target_s3", "0") +
                              Tag("target_s12", "2") + Tag("target_s5", "1") + "[target_oil_auto]";
  EXPECT_THAT(ParseLevel(Level("", written)).goalCounts,
              ElementsAre(Pair(color5, 1), Pair(collection1, 2), Pair(stone10, 3)));
  EXPECT_THAT(Fixture(FixtureLevels::kFootCloth).goalCounts,
              ElementsAre(Pair(jelly_bear_auto, 3), Pair(footcloth_auto, 78), Pair(color0, 10)));
}

TEST(LevelParser, CountsAutomaticGoals) {
  using enum GoalType;
  const std::string screen = Tag("lock", "1,Z,2") + Tag("footcloth", "1,1") +
                             Tag("middle", "firefly_3,firefly_25,factory_1,stone_1,movestone_1,colorstone_1_1,stone_2");
  const auto count = [&](std::string_view tag, GoalType goal) {
    return ParseLevel(Level(screen, tag)).goalCounts.ValueOr(goal);
  };
  // Cloth needs no tag to become a goal, the footcloth section is enough, while the movestone in
  // the last check gives none without its tag. The count starts from the 81 cells of the board and
  // comes to 77.
  EXPECT_EQ(count("", footcloth_auto), 81 - 2 - 1 - 1);
  // Cells are counted, not their numbers: locks of 1 and 2 make 2, not 3, and so do stone_1 and
  // stone_2.
  EXPECT_EQ(count("[target_lock_auto]", lock_auto), 2);
  EXPECT_EQ(count("[target_firefly_auto]", firefly_auto), 3);
  EXPECT_EQ(count("[target_stone_0_auto]", stone0_auto), 2);
  EXPECT_EQ(count("[target_movestone_auto]", movestone_auto), 1);
  EXPECT_EQ(count("", movestone_auto), 0);
}

TEST(LevelParser, FindsTheBearsUnderTheJelly) {
  const LevelMatrix bears = Fixture(FixtureLevels::kFootCloth).NormalMapData.jellyBear;
  EXPECT_EQ((bears[{0, 0}] + bears[{1, 7}] + bears[{2, 7}] + bears[{1, 8}]), "CAA0");

  // One leaves the jelly, one lies within another, and one leaves the board.
  const LevelData declared =
      ParseLevel(Level(Tag("jelly", "1,1,1,0,0,0,0,0,1") + Tag("jelly_bear", "a,U,B,0,0,0,0,0,A")));
  // "a" lies flat over columns 0 and 1, both with jelly, and is the one that counts. "U" in column
  // 1 lies inside it, "B" in column 2 reaches past the jelly, and "A" in column 8 would need a
  // column 9.
  EXPECT_THAT(declared.goalCounts, ElementsAre(Pair(GoalType::jelly_bear_auto, 1)));
}

/// The text as a file cut short just before its last `tag` would have closed.
std::string CutShort(std::string text, std::string_view tag) {
  return text.substr(0, text.rfind(tag));
}

TEST(LevelParser, RefusesWhatCannotBePlayedAndSaysWhere) {
  // The first copy holds even when it is bad: an empty moves_total is refused, not passed over for
  // the 20 that follows it.
  const auto config = [](std::string_view key, std::string_view value) { return Level("", "", Tag(key, value)); };
  const auto radio = [](std::string_view key, std::string_view value) {
    return Level("", Tag("radio", Tag(key, value)));
  };
  // A huge count must be refused by its value, or the parser would try to allocate or repeat that
  // much. REPEAT is also held to a length: 99999 copies of 16 letters come to about 1.6 million.
  // Weights are numbered from colour 0, so a seventh one belongs to colour 6, which does not
  // exist. The bar 1,1,1,x has the right length but a bad number, so it is refused and not
  // skipped.
  const std::pair<std::string, std::string_view> cases[] = {
      {"", "row_count: a number is missing"},
      {config("row_count", "2000000000"), "row_count"},
      {config("column_count", "0"), "column_count"},
      {config("color_count", "7"), "color_count"},
      {config("moves_total", ""), "moves_total"},
      {Level("", Tag("target_s1", "many")), "target_s1"},
      {Level("", Tag("magic_charge_need", "x")), "magic_charge_need"},
      {Level("", Tag("help", Tag("stagecount", "2000000000"))), "stagecount"},
      {radio("color_weight", "1:1:1:2000000000"), "color_weight"},
      {radio("color_weight_tail_5", "0:0:0:0"), "every weight is 0"},
      {config("color_count", "1"), "color_count: refills of one colour always make a match"},
      {radio("color_weight", "0:0:7:0:0"), "color_weight: refills of one colour"},
      {radio("color_weight_tail_10", "0:0:0:0:0:3"), "color_weight_tail_10: refills of one colour"},
      {"[config]" + Tag("row_count", "9") + Tag("column_count", "9"), "config: the section is not closed"},
      {CutShort(Level(""), "[screen]") + "[middle]normal_1,", "screen: the section is not closed"},
      {radio("color_weight", "1:1:1:1:1:1:1"), "no colour 6"},
      {radio("radio_bottle", "x"), "radio_bottle"},
      {Level(Tag("map", "0"), "", Tag("row_count", "1") + Tag("column_count", "1")), "no cell"},
      {Level(Tag("middle", "normal_1,normal_6")), "middle, row 0, column 1"},
      {Level(Tag("have2", "timer_1_10000")), "have2, row 0, column 0"},
      {Level(Tag("bar", "1,1,1,x")), "bar"},
      {Level(Tag("new_cell_data", "9,0,1,1")), "new_cell_data: row"},
      {Level(Tag("new_cell_data", "8,0,895")), "895"},
      {Level(Tag("new_cell_data_step_5", "8,0,REPEAT(2000000000:J)")), "REPEAT"},
      {Level(Tag("new_cell_data", "8,0,REPEAT(99999:JJJJJJJJJJJJJJJJ)")), "too long"}};
  for (const auto& [text, reason] : cases) EXPECT_THAT(Refusal(text), HasSubstr(std::string(reason))) << text;
}

// A colour in a cell code that is no number reads as 0, and is logged. A count has no 0 to fall back on, and the level
// is refused with one message that names the cell and the code.
TEST(LevelParser, ABadNumberInACellCodeReadsAsZeroOnlyWhereZeroIsValid) {
  std::vector<std::string> log;
  const Log::Listener listener([&](LogType, std::string_view message) { log.emplace_back(message); });
  const LevelData level = ParseLevel(Level(Tag("middle", "normal_x,colorstone_q_2") + Tag("have1", "normal_")));
  // ElementsAre also fixes the number of messages, so each bad code is logged once. The comparison
  // comes before the codes are decoded again below, as that could add more.
  EXPECT_THAT(log, ElementsAre(HasSubstr("normal_x: \"x\" is not a number, and reads as 0"),
                               HasSubstr("colorstone_q_2"), HasSubstr("normal_: a number is missing")));
  const LevelMatrix& middle = level.NormalMapData.middle;
  const auto code = [&](int column) { return ParseMiddleCode(middle[{0, column}]).value_or(CellCode{}); };
  EXPECT_EQ(std::tuple(code(0).type, code(0).color), std::tuple(CellType::normal, ColorType::color0));
  // The bad colour falls back to color0 while the good count beside it stays 2. In colorstone_1_q
  // below the count is the bad part, and the level is refused.
  EXPECT_EQ(std::tuple(code(1).color, code(1).hp), std::tuple(ColorType::color0, std::optional(2)));

  const std::pair<std::string, std::string_view> refused[] = {
      {Tag("middle", "normal_1,timer_1_x"), "middle, row 0, column 1: timer_1_x: \"x\" is not a number"},
      {Tag("middle", "firefly_x"), "middle, row 0, column 0: firefly_x: \"x\" is not a number"},
      {Tag("middle", "stone_"), "middle, row 0, column 0: stone_: a number is missing"},
      {Tag("middle", "colorstone_1_q"), "middle, row 0, column 0: colorstone_1_q"},
      {Tag("middle", "bigstone_b"), "middle, row 0, column 0: bigstone_b"},
      {Tag("have1", "stone_two"), "have1, row 0, column 0: stone_two"}};
  for (const auto& [screen, reason] : refused) {
    log.clear();
    EXPECT_THAT(Refusal(Level(screen)), HasSubstr(std::string(reason))) << screen;
    EXPECT_THAT(log, testing::IsEmpty()) << screen << ": nothing reads as 0 before the refusal";
  }
}

// What the board leaves out of a file that it takes is logged with its place: entries that are no cell code, beside
// those that stand for no cell on purpose, and portals with an end off the board.
TEST(LevelParser, LogsWhatTheBoardLeavesOut) {
  std::vector<std::string> log;
  const Log::Listener listener([&](LogType, std::string_view message) { log.emplace_back(message); });
  ParseLevel(Level(Tag("middle", "glitter_3,Z,0,middle_null,lotus_2") +
                   Tag("have1", "normal_1,stone_1,middle_null,middle_null,middle_null,shiny") +
                   Tag("from", "12,3,5,3\n1,2,5,2\n4,4,4,-1")));
  // Z, 0 and middle_null stay silent, and so does the portal 1,2,5,2 with both ends on the board.
  // Either end can be the one reported: row 12 first, column -1 last.
  EXPECT_THAT(log,
              ElementsAre(HasSubstr("middle, row 0, column 0: \"glitter_3\" is no cell code, so the cell stays dead"),
                          HasSubstr("middle, row 0, column 4: \"lotus_2\" is no cell code"),
                          HasSubstr("have1, row 0, column 5: \"shiny\" is no cell code, so nothing is stacked"),
                          HasSubstr("from 12,3,5,3: row 12, column 3 is no board cell, so the portal is left out"),
                          HasSubstr("from 4,4,4,-1: row 4, column -1 is no board cell")));
}

// Pieces that a portal brings back to where they entered go round for ever, fed by a spawn point or not.
TEST(LevelParser, RefusesEveryPortalLoopAndNamesItsPortals) {
  // Without a `new` section, 8,4 is itself a spawn point and the portal 8,4,0,4 loads, as shown
  // below. Naming 8,3 alone takes that away, and the same portal makes a loop.
  const std::string beside = Tag("new", "8,3");
  const std::string wall = Tag("bar", "5,4,6,4");
  // A portal is written with its way out first: pieces enter at 0,4, come out at 5,4 and fall back
  // to row 0. The accepted 2,3,6,3 goes down instead, in at row 6 and out at row 2.
  const std::string loop = Tag("from", "5,4,0,4");
  const std::pair<std::string, std::string_view> refused[] = {
      {loop, "portals 5,4,0,4"},                                               // Fed from above,
      {beside + loop, "portals 5,4,0,4"},                                      // by pieces that slide in above it,
      {beside + Tag("from", "8,4,0,4\n6,4,0,3"), "portals 8,4,0,4"},           // through a portal, or not at all.
      {wall + loop, "portals 5,4,0,4"},                                        // A wall above it does not help,
      {beside + wall + Tag("from", "8,4,0,4"), "portals 8,4,0,4"},             // nor one that pieces slide past.
      {beside + Tag("from", "8,4,0,5\n8,5,0,4"), "portals 8,4,0,5; 8,5,0,4"},  // Two that lead into each other,
      {beside + Tag("from", "8,4,0,5\n9,4,0,4"), "portals 8,4,0,5"},           // one beside its way down,
      {Tag("from", "2,2,2,2"), "portals 2,2,2,2"}};                            // and one into itself.
  const std::string loaded[] = {Tag("from", "8,4,0,4"),                        // It leads into a spawn point,
                                Tag("from", "9,4,0,4"),                        // off the board,
                                Tag("from", "2,3,6,3\n2,4,6,4\n0,0,0,8")};     // or down and aside.
  for (const auto& [screen, portals] : refused) {
    EXPECT_THAT(Refusal(Level(screen)), HasSubstr(std::string(portals))) << screen;
  }
  for (const std::string& screen : loaded) EXPECT_EQ(Refusal(Level(screen)), "") << screen;
}

/// Walls under every cell of row `row` but the one in column `gap`.
std::string WallLine(int row, int gap = -1) {
  // A bar names the two cells it parts, so row 5 starts with 5,0,4,0. The default gap of -1
  // matches no column.
  std::string bars;
  for (int column = 0; column < 9; ++column) {
    if (column != gap) bars += fmt::format("{},{},{},{}\n", row, column, row - 1, column);
  }
  return Tag("bar", bars);
}

/// Every column plain but `column`, which holds `entry` but in the row `plain`.
std::string Column(int column, std::string_view entry, int plain = -1) {
  std::string lines;
  // Matrix text starts with the top row, so rows are written from 8 down to 0. That keeps `plain`
  // a board row, counted like those of walls and portals.
  for (int row = 8; row >= 0; --row) {
    for (int each = 0; each < 9; ++each)
      lines += fmt::format("{},", each == column && row != plain ? entry : "normal_*");
    lines += "\n";
  }
  return Tag("middle", lines);
}

// The way back is followed as the board lets pieces go: a line of walls through a corner stops a slide there, and a
// dead cell takes no piece. A gap in either lets them round again.
TEST(LevelParser, APortalLoopIsRefusedOnlyWherePiecesCanComeBack) {
  // Pieces come out at 7,4, and a whole line under row 5 holds them there. A gap in column 6 gives
  // a way round: 6,5, then 5,6, down to 4,6, and back by 3,5 and 2,4 to 0,4.
  const std::string lift = Tag("from", "7,4,0,4");
  // With a gap in column 3 the wall ends at the corner, so a piece slides from 4,2 through 3,3,
  // 2,4 and 1,5 to the way in at 0,6. Without it the first slide is stopped.
  const std::string storeys = Tag("from", "4,2,0,6");
  const std::string across = Tag("from", "7,8,0,2");
  const std::string loaded[] = {WallLine(5) + lift, WallLine(4) + storeys, Column(4, "Z") + across};
  // middle_null leaves out only the piece. The cell still takes what comes, so a whole column of
  // it parts nothing, unlike a column of Z.
  const std::pair<std::string, std::string_view> refused[] = {{WallLine(5, 6) + lift, "portals 7,4,0,4"},
                                                              {WallLine(4, 3) + storeys, "portals 4,2,0,6"},
                                                              {Column(4, "Z", 3) + across, "portals 7,8,0,2"},
                                                              {Column(4, "middle_null") + across, "portals 7,8,0,2"}};
  for (const std::string& screen : loaded) EXPECT_EQ(Refusal(Level(screen)), "") << screen;
  for (const auto& [screen, portals] : refused) {
    EXPECT_THAT(Refusal(Level(screen)), HasSubstr(std::string(portals))) << screen;
  }
}

TEST(LevelParser, DamagedTextsLoadOrAreRefused) {
  constexpr std::string_view kDamage[] = {"", ",", "\n", "_", "-", "9", "2147483647", "[", "REPEAT(", ")", "*", "\xFF"};
  RandomSource random(1);
  int loaded = 0;
  for (int round = 0; round < 800; ++round) {
    std::string text = FixtureLevels::Text(FixtureLevels::kPieces + round % 8);
    for (int cut = 0; cut < 6; ++cut) {
      // Range leaves out its upper bound, or the index into kDamage could run past the end. An
      // edit thus removes 0 to 3 characters, and replace stops at the end of the text.
      text.replace(random.Range(0, int(text.size())), random.Range(0, 4),
                   kDamage[random.Range(0, int(std::size(kDamage)))]);
    }
    loaded += Refusal(text).empty();
  }
  // A parser that refused everything would also get through the loop, so enough texts must load to
  // reach the later steps.
  EXPECT_GT(loaded, 50);
}

using LevelLoaderTest = EngineTest;

TEST_F(LevelLoaderTest, ARefusedLevelLeavesTheLastOneWhole) {
  Resources::Supply(ConfigReader::LevelPath(701), FixtureLevels::Text(FixtureLevels::kTutorial));
  // Row 99 is off the board, so this text is found but refused, while 703 is given no text here.
  // Both failures must leave 701 in place.
  Resources::Supply(ConfigReader::LevelPath(702), Level(Tag("new_cell_data", "99,0,1")));
  std::vector<std::string> log;
  const Log::Listener listener([&](LogType, std::string_view message) { log.emplace_back(message); });
  LevelLoader& loader = LevelLoader::Instance();

  ASSERT_TRUE(loader.CreateMap(701));
  EXPECT_FALSE(loader.CreateMap(702));
  EXPECT_FALSE(loader.CreateMap(703));
  EXPECT_THAT(log, ElementsAre(HasSubstr("level_001_702"), HasSubstr("level_001_703")));
  EXPECT_EQ(std::tuple(loader.level, loader.row, loader.HelpData.size()), std::tuple(701, 6, 3u));

  // With the goals cleared, the 12 of color1 can only come from GetLevelData, which fills them in
  // again from the loaded level.
  loader.goalCounts.clear();
  ASSERT_TRUE(loader.GetLevelData());
  EXPECT_THAT(loader.goalCounts, ElementsAre(Pair(GoalType::color1, 12)));
}

}  // namespace
}  // namespace Zorvik::Match3Core

/*
 * Builds boards from level text and checks what then stands on the grids: kinds, colours, hit
 * points, stacked children, and the gaps where something could not be placed. The text comes from
 * fixture levels or from a short Sketch, goes through Build, and is read back with At and Rows.
 * Sketch rows and Rows run from the top row down, while At counts rows from the bottom, so the
 * last line of a sketch is row 0. The final tests add start pieces to a board that is already
 * built.
 */
#include <filesystem>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Random.h"
#include "level/EliminateManager.h"
#include "match3/board/file/ConfigReader.h"
#include "match3/board/file/LevelLoader.h"
#include "match3/cells/large/SpecialCtrlManager.h"
#include "match3/cells/pieces/Cell_timer_bomb.h"
#include "match3/rules/matching/MatchManager.h"
#include "support/game/FixtureLevels.h"
#include "support/game/LevelTest.h"

namespace Zorvik {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;
using PiecePlacementTest = LevelTest;

TEST_F(PiecePlacementTest, PlacesEveryKindOfPieceWithNoReadyMatch) {
  using enum CellType;
  Build(FixtureLevels::Text(FixtureLevels::kPieces));
  const std::pair<GridPosition, CellType> kinds[] = {
      {{0, 0}, normal},      {{1, 0}, tool_bomb},  {{1, 2}, tool_butterfly}, {{1, 4}, tool_row},
      {{1, 6}, tool_col},    {{1, 8}, tool_same},  {{2, 1}, luck},           {{2, 3}, egg},
      {{4, 2}, collection1}, {{4, 6}, collection2}};
  for (const auto& [pos, type] : kinds) EXPECT_EQ(At(pos.row, pos.column).GetMiddleCellType(), type) << pos.ToString();
  // The last entry of Rows is row 0, so the bottom row must begin with colours 0 to 5 from left to
  // right.
  EXPECT_THAT(Rows().back(), testing::StartsWith("012345"));
  EXPECT_EQ(At(2, 4).GetColorType(), ColorType::color3);
  EXPECT_EQ(At(2, 4).GetMiddleCell().As<Cell_timer_bomb>()->CountDown(), 25);
  // The test accepts whichever colour was picked here, as long as it is a real one.
  EXPECT_TRUE(IsColor(At(2, 5).GetColorType()));
  EXPECT_THAT(MatchManager::FindMatch(), IsEmpty());
  // The loop dereferences the middle cell of each grid, so kPieces must stay a level without empty
  // or dead grids. A piece must also know its own position, or code that goes by gridPos would act
  // on another grid.
  for (const Ref<Grid>& grid : Managers::board->AllGrids()) {
    EXPECT_TRUE(grid->GetMiddleCell()->skin);
    EXPECT_EQ(grid->GetMiddleCell()->gridPos, grid->gridPosition);
  }
}

TEST_F(PiecePlacementTest, KeepsAWrittenMatchAndLeavesUnknownCodesDead) {
  std::vector<std::string> log;
  // The listener writes into log by reference, so log has to be declared first and outlive it. It
  // must exist before Build, because the message is sent while the board is being made.
  const Log::Listener listener([&](LogType, std::string_view message) { log.emplace_back(message); });
  Build(Sketch{.rows = {"wizard_* . *", "1 1 1"}});

  // The written 1 1 1 stands whatever is drawn for the other grids, so no board without a match
  // can be found. The builder logs this and keeps the row as written.
  EXPECT_THAT(log, testing::Contains("Error 无法找出无消除棋盘！"));
  EXPECT_EQ(Rows().back(), "111");
  // The two kinds of gap differ: the unknown code at row 1, column 0 leaves a moveGrid with no
  // cell in it, while "." at column 1 leaves no moveGrid.
  EXPECT_TRUE(At(1, 0).moveGrid && !At(1, 0).GetMiddleCell());
  EXPECT_FALSE(At(1, 1).moveGrid);
}

// Every fixture level, those that only scenarios play included, starts without a match standing on it.
TEST_F(PiecePlacementTest, EveryFixtureLevelStartsWithNoReadyMatch) {
  // Level 1 serves only to find the folder; the loop then takes whatever files lie beside it, so a
  // new fixture is covered without a change here.
  const std::filesystem::path folder = FixtureLevels::Folder() / ConfigReader::LevelPath(1);
  int levels = 0;
  for (const auto& file : std::filesystem::directory_iterator(folder.parent_path())) {
    Build(Files::Read(file.path()).value());
    EXPECT_THAT(MatchManager::FindMatch(), IsEmpty()) << file.path().filename();
    ++levels;
  }
  // With an empty or wrong folder the loop would check nothing and still pass, so a least number
  // of levels is required.
  EXPECT_GE(levels, 10);
}

// Children are revealed in the order of have1 to have4; the words of the special pieces count anywhere in an entry.
TEST_F(PiecePlacementTest, StacksEveryKindOfChildInItsOrder) {
  using enum CellType;
  Build(FixtureLevels::Text(FixtureLevels::kStacks));
  const auto children = [](int row, int column) {
    std::vector<CellType> types;
    for (const MiddleCell* child : At(row, column).GetMiddleCell()->childrenMiddleCells) types.push_back(child->Type());
    return types;
  };
  const CellType firstChildren[3][9] = {
      {normal, tool_bomb, tool_butterfly, tool_row, tool_col, tool_same, luck, egg, stone},
      {chocolate, move_stone, bottle, collection2, timer_bomb, factory, firefly, hard_stone, mushroom},
      {move_static_stone, hard_move_stone, color_stone, lotus, stone, none, none, none, none}};
  for (int line = 0; line < 3; ++line) {
    for (int column = 0; column < 9; ++column) {
      const std::vector<CellType> stacked = children(2 - line, column);
      EXPECT_EQ(stacked.empty() ? none : stacked.front(), firstChildren[line][column]) << line << column;
    }
  }
  EXPECT_THAT(children(0, 4), ElementsAre(stone, hard_stone, move_stone, tool_bomb));

  // front() needs a child to be there, so this may only be called for grids whose entry in
  // firstChildren is not none.
  const auto child = [](int row, int column) { return At(row, column).GetMiddleCell()->childrenMiddleCells.front(); };
  EXPECT_EQ(child(2, 0)->color, ColorType::color2);
  EXPECT_TRUE(IsColor(child(2, 7)->color));
  EXPECT_EQ(child(2, 8)->info.HP, 3);
  EXPECT_EQ(child(1, 4)->color, ColorType::color1);
  EXPECT_EQ(dynamic_cast<const Cell_timer_bomb&>(*child(1, 4)).CountDown(), 9);
  EXPECT_EQ(child(1, 5)->color, ColorType::color3);
  EXPECT_EQ(std::tuple(child(0, 2)->color, child(0, 2)->info.HP), std::tuple(ColorType::color0, 2));
  EXPECT_EQ(child(0, 3)->info.HP, 2);
  EXPECT_FALSE(child(1, 0)->skin) << "children stay off the board until they are revealed";
}

// "chargebomb" makes a factory. Lotus is only a child: in the middle it leaves a dead cell, as an unknown code does.
TEST_F(PiecePlacementTest, PlacesEveryObstacleOfOneCell) {
  using enum CellType;
  Build(FixtureLevels::Text(FixtureLevels::kObstacles));
  // Again the top row comes first. The four none entries in the last line cover two different
  // cases, which the moveGrid checks at the end tell apart.
  const CellType kinds[3][9] = {
      {move_stone, hard_move_stone, bottle, normal, normal, normal, move_static_stone, move_static_stone_rand, normal},
      {stone, stone, hard_stone, color_stone, chocolate, chocolate, firefly, mushroom, mushroom},
      {factory, factory, factory, none, none, none, stone, none, normal}};
  for (int line = 0; line < 3; ++line) {
    for (int column = 0; column < 9; ++column)
      EXPECT_EQ(At(2 - line, column).GetMiddleCellType(), kinds[line][column]) << line << column;
  }
  EXPECT_EQ(std::tuple(At(2, 2).GetMiddleCell()->info.HP, At(1, 1).GetMiddleCell()->info.HP), std::tuple(2, 7));
  EXPECT_EQ(std::tuple(At(1, 3).GetColorType(), At(1, 3).GetMiddleCell()->info.HP), std::tuple(ColorType::color4, 3));
  EXPECT_EQ(std::tuple(At(0, 0).GetMiddleCell()->info.HP, At(0, 1).GetMiddleCell()->info.HP), std::tuple(3, 4));
  EXPECT_EQ(At(0, 1).GetColorType(), ColorType::color2);
  EXPECT_TRUE(IsColor(At(0, 2).GetColorType()));
  // An empty start takes pieces; a dead cell holds a layer without a cell.
  EXPECT_FALSE(At(0, 3).moveGrid);
  for (const int column : {4, 5, 7}) EXPECT_TRUE(At(0, column).moveGrid && !At(0, column).GetMiddleCell()) << column;
}

// A tray at the right edge and a pie at the top do not fit: each leaves an empty cell, and its area keeps its pieces.
TEST_F(PiecePlacementTest, LargeObstaclesThatDoNotFitAreLeftOut) {
  using enum CellType;
  Build(FixtureLevels::Text(FixtureLevels::kLarge));
  // The normal entries at {0, 8} and {1, 7} lie next to the tray left out at {0, 7}, and {8, 7}
  // lies beside the pie left out at {8, 8}. They show that a refused obstacle takes no neighbour
  // with it.
  const std::pair<GridPosition, CellType> kinds[] = {{{0, 0}, pie_bomb1}, {{1, 1}, pie_bomb1}, {{0, 2}, bigstone},
                                                     {{1, 3}, bigstone},  {{0, 4}, bigstone},  {{2, 6}, bigstone},
                                                     {{0, 8}, normal},    {{1, 7}, normal},    {{8, 7}, normal}};
  for (const auto& [pos, type] : kinds) EXPECT_EQ(At(pos.row, pos.column).GetMiddleCellType(), type) << pos.ToString();
  for (const GridPosition leftOut : {GridPosition{0, 7}, GridPosition{8, 8}})
    EXPECT_FALSE(At(leftOut.row, leftOut.column).moveGrid) << leftOut.ToString();
}

// A tray gives way where its area holds a pie or a charge bomb, which keep their places: its own cell stays dead.
TEST_F(PiecePlacementTest, ATrayGivesWayToAPieOrAChargeBombInItsArea) {
  using enum CellType;
  // The tray at {0, 0} would cover rows 0 and 1 of columns 0 and 1, where the charge bomb holds
  // {1, 1}. The tray at {0, 2} would cover {1, 3}, the first cell of the pie. The other grids of
  // both areas get ordinary pieces.
  Build(Sketch{.rows = {"* * * * * *", "* chargebomb_1_2 * piebomb_1 * *", "bigstone_1 * bigstone_2 * * *"}});
  const std::pair<GridPosition, CellType> kinds[] = {{{0, 1}, normal},   {{1, 0}, normal}, {{1, 1}, factory},
                                                     {{0, 3}, normal},   {{1, 2}, normal}, {{1, 3}, pie_bomb1},
                                                     {{2, 4}, pie_bomb1}};
  for (const auto& [pos, type] : kinds) EXPECT_EQ(At(pos.row, pos.column).GetMiddleCellType(), type) << pos.ToString();
  EXPECT_EQ(At(1, 1).GetMiddleCell()->info.HP, 2);
  for (const GridPosition dead : {GridPosition{0, 0}, GridPosition{0, 2}})
    EXPECT_TRUE(At(dead.row, dead.column).moveGrid && !At(dead.row, dead.column).GetMiddleCell()) << dead.ToString();
}

// A pie whose square holds a hole, or a cell of a tray, cannot be filled: its square stays dead, the tray whole.
TEST_F(PiecePlacementTest, APieThatCannotBeFilledLeavesItsSquareDead) {
  using enum CellType;
  // The pie at {0, 0} needs {1, 1}, which is a hole. The pie at {1, 2} needs {1, 3}, which belongs
  // to the tray standing on {0, 3}. What remains of both squares gives the six none entries below.
  Build(Sketch{.rows = {"* * * * * *", "* x piebomb_1 * * *", "piebomb_1 * * bigstone_1 * *"}});
  const std::pair<GridPosition, CellType> kinds[] = {
      {{0, 0}, none},     {{0, 1}, none},     {{1, 0}, none},     {{1, 2}, none},   {{2, 2}, none},   {{2, 3}, none},
      {{0, 3}, bigstone}, {{1, 3}, bigstone}, {{1, 4}, bigstone}, {{0, 2}, normal}, {{2, 1}, normal}, {{2, 4}, normal}};
  for (const auto& [pos, type] : kinds) {
    EXPECT_TRUE(At(pos.row, pos.column).moveGrid) << pos.ToString();
    EXPECT_EQ(At(pos.row, pos.column).GetMiddleCellType(), type) << pos.ToString();
  }
  // No pie may be left registered with the manager either, since the board shows none.
  EXPECT_EQ(Managers::specialCtrlManager->GetBigCellCountByType(pie_bomb1), 0);
}

// Each letter gives its bear's size, lowercase too, from its bottom-left cell on a board of jelly.
TEST_F(PiecePlacementTest, EveryBearLetterGivesItsSize) {
  const std::tuple<std::string_view, int, int> kSizes[] = {
      {"A", 1, 2}, {"B", 2, 4}, {"C", 3, 6}, {"D", 4, 8}, {"H", 2, 1}, {"I", 4, 2},
      {"J", 6, 3}, {"K", 8, 4}, {"U", 1, 1}, {"V", 2, 2}, {"W", 3, 3}, {"4", 4, 4},
      {"5", 5, 5}, {"6", 6, 6}, {"7", 7, 7}, {"8", 8, 8}, {"9", 9, 9}, {"w", 3, 3}};
  std::string jelly;
  for (int row = 0; row < 9; ++row) jelly += "1,1,1,1,1,1,1,1,1\n";
  for (const auto& [letter, rows, columns] : kSizes) {
    Build(Sketch{.rows = std::vector<std::string>(9, "* * * * * * * * *"),
                 .screen = fmt::format("[jelly]{}[jelly][jelly_bear]{}[jelly_bear]", jelly, letter)});
    for (const Ref<Grid>& grid : Managers::board->AllGrids()) {
      const GridPosition pos = grid->gridPosition;
      // The bear starts at {0, 0}, so its size is also its limit. For "B", 2 rows by 4 columns,
      // {1, 3} is inside while {2, 0} and {0, 4} are outside. Checking the outside too catches a
      // bear that is too large.
      const bool isInside = pos.row < rows && pos.column < columns;
      EXPECT_EQ(Managers::specialCtrlManager->CheckPosHaveCellType(pos, CellType::jelly_bear), isInside)
          << letter << pos.ToString();
    }
  }
}

// Level files written elsewhere: whatever the reader lets through must build, one board after another.
TEST_F(PiecePlacementTest, DamagedLevelsThatLoadAlsoBuild) {
  // The pieces of damage are separators, codes and stray characters of the level format; the empty
  // one only deletes.
  constexpr std::string_view kDamage[] = {"", ",", "\n", "_", "0", "9", "bigstone_8", "piebomb_1", "Z", "_*", "-1"};
  // The fixed seed gives the same damaged texts on each run, so a failure can be repeated.
  RandomSource random(7);
  int built = 0;
  // Sixty rounds go six times through the ten levels that start at kPieces, so those numbers must
  // follow one another.
  for (int round = 0; round < 60; ++round) {
    std::string text = FixtureLevels::Text(FixtureLevels::kPieces + round % 10);
    for (int cut = 0; cut < 4; ++cut) {
      // Indexing kDamage relies on Range leaving out its upper bound. By the same rule a cut
      // removes zero to two characters. A position equal to the text's length is allowed and
      // appends.
      text.replace(random.Range(0, int(text.size())), random.Range(0, 3),
                   kDamage[random.Range(0, int(std::size(kDamage)))]);
    }
    // Only Error counts as a refusal; an exception of another type leaves the loop and fails the
    // test.
    try {
      Build(text);
      ++built;
    } catch (const Error&) {
      // Refused by the reader, whose own tests cover refusals.
    }
  }
  // If almost every text were refused, the loop would prove nothing about building, so more than
  // ten must get through.
  EXPECT_GT(built, 10);
}

TEST_F(PiecePlacementTest, StartPiecesSpareTheTutorialAndAreDroppedWhenThereIsNoRoom) {
  Build(Sketch{.rows = {"0 1 2", "B 3 4"},
               .goals = "[target_s0]9[target_s0][help][stage1][type]3[type][area]1,0,1,1[area][picpos]0[picpos]"
                        "[text]Swap[text][point]1,0,1,1[point][stage1][help]"});
  // Four pieces are asked for: one of key 1, one of key 2, and two of key 0 from the reward. The
  // tutorial area keeps {1, 0} and {1, 1}, and {0, 0} already holds a special piece, so only three
  // grids are free and one request is dropped.
  LevelLoader::Instance().usePropDic = {{0, 0}, {1, 1}, {2, 1}};
  EliminateManager::Instance().BoosterAdRewardPropDict = {{0, 2}};
  Managers::board->CreateStartProp();

  // Key 0 may come out as either of two pieces, hence the two accepted forms of the top row.
  EXPECT_THAT(Rows(), ElementsAre(AnyOf("01-", "01|"), "BBS"));
  EXPECT_THAT(LevelLoader::Instance().usePropDic, testing::Each(testing::Pair(testing::_, 0)));
}

TEST_F(PiecePlacementTest, EachStartPieceGetsAGridOfItsOwn) {
  Build(Sketch{.rows = {"* * *", "* * *"}});
  // Five pieces go onto six grids. If two of them landed on the same grid, one would replace the
  // other and a count below would fall short.
  std::queue<int> keys({1, 1, 1, 2, 2});
  Managers::board->CreateProp(keys, false);

  EXPECT_TRUE(keys.empty());
  EXPECT_EQ(Managers::board->GetCollectCountByCellType(CellType::tool_bomb), 3);
  EXPECT_EQ(Managers::board->GetCollectCountByCellType(CellType::tool_same), 2);
}

}  // namespace
}  // namespace Zorvik

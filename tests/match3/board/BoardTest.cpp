/*
 * Builds boards from sketches of level text and checks them through the managers: where cells are
 * drawn and touched, which levels are refused, how goals, walls, exits and refills are read, and
 * how a level is torn down. A sketch lists its top row first, while grid positions count rows from
 * the bottom, so the last text row is row 0. Tests that play a board send a swap or a hit, wait
 * for rest and then read Rows(), because pieces are still moving before that. Refusals are checked
 * twice, by the Error thrown and by the reason in the log.
 */
#include "core/app/LevelRun.h"
#include "engine/assets/Resources.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "match3/board/CameraManager.h"
#include "match3/board/EliminateCommonRes.h"
#include "match3/board/EliminateSetup.h"
#include "match3/board/WallManager.h"
#include "match3/board/file/LevelLoader.h"
#include "match3/cells/Cell.h"
#include "match3/cells/large/SpecialCtrlManager.h"
#include "match3/cells/obstacles/Cell_stone.h"
#include "match3/props/input/CellInputManager.h"
#include "match3/rules/falling/FallDownManager.h"
#include "match3/rules/falling/SpawnCellManager.h"
#include "match3/rules/matching/MatchManager.h"
#include "support/engine/EngineTest.h"
#include "support/game/LevelTest.h"

namespace Zorvik {
namespace {

class BoardTest : public LevelTest {
protected:
  /// As a level to play, which a board that only shows its cells may not be.
  void LoadToPlay(const std::string& levelText) {
    // The command below names the level by number alone, so the text has to be in place first,
    // under the path with the number padded to three digits: 7 becomes level_001_007.
    Resources::Supply(fmt::format("Levels/MainMap/level_001_{:03}", levelNumber), levelText);
    Run(fmt::format("board {}", levelNumber));
  }
};
using Drive::Boards::PointOf;
using testing::ElementsAre;
using testing::Pair;

Sketch RandomBoard(int rows, int columns) {
  std::string row;
  // Each star brings its own separator, so three columns give "* * * " with a space at the end.
  for (int column = 0; column < columns; ++column) row += "* ";
  return {.rows = std::vector(rows, row)};
}

int CountTiles(std::string_view prefix) {
  const auto isNamed = [&](const Ref<Node>& tile) { return tile->Name().starts_with(prefix); };
  // Matching is by prefix, so "Grid" counts Grid1 and Grid2 tiles together.
  return static_cast<int>(std::ranges::count_if(Managers::board->bordersTrans->Children(), isNamed));
}

TEST_F(BoardTest, NineColumnsFillTheScreensWidth) {
  Sketch sketch = RandomBoard(9, 9);
  Build(sketch);
  // Nine steps of 114.6 make 1031.4 across. Row 4 and column 4 are the middle of nine, so that
  // cell lies on the centre of the screen.
  EXPECT_NEAR(PointOf({0, 1}).x - PointOf({0, 0}).x, 114.6f, 0.01f);
  EXPECT_THAT(PointOf({4, 4}), IsNear(Screen::Size() / 2.0f));

  // The last two text rows are rows 1 and 0 of the board. With them turned into holes, rows 2 to 8
  // remain, and the middle moves up to row 5: the board is centred on its cells, not on its
  // matrix.
  sketch.rows[7] = sketch.rows[8] = "x x x x x x x x x";
  Build(sketch);
  EXPECT_THAT(PointOf({5, 4}), IsNear(Screen::Size() / 2.0f));
}

TEST_F(BoardTest, BoardsOfOtherSizesStayOnTheScreen) {
  for (const auto& [rows, columns] : {std::pair(1, 1), {5, 6}, {10, 9}, {7, 12}, {14, 4}}) {
    Build(RandomBoard(rows, columns));
    // The first and last cells are opposite corners, so when both lie inside the rectangle the
    // cells between them do too.
    const Rect playArea{{30, 350}, {1050, 1570}};
    EXPECT_TRUE(playArea.Contains(PointOf({0, 0})) && playArea.Contains(PointOf({rows - 1, columns - 1})))
        << rows << " x " << columns;
  }
}

// The level's display leaves its room around the middle of the screen, for short and narrow boards too; a large one
// is shrunk into it, and recoloured until no match stands.
TEST_F(BoardTest, BoardsOfEverySizeStandCentredWithNoMatch) {
  for (const auto& [rows, columns] : {std::pair(1, 1), {3, 3}, {5, 9}, {9, 1}, {12, 12}, {20, 20}, {32, 32}}) {
    SCOPED_TRACE(fmt::format("{} x {}", rows, columns));
    Build(RandomBoard(rows, columns));
    EXPECT_THAT((PointOf({0, 0}) + PointOf({rows - 1, columns - 1})) / 2.0f, IsNear(Screen::Size() / 2.0f));
    EXPECT_EQ(MatchManager::FindMatch().size(), 0u) << "matches standing at the start";
  }
}

// A touch belongs to the cell drawn under it, however far the board is shrunk.
TEST_F(BoardTest, EachCellTakesTheTouchesOnItsDrawing) {
  for (const int side : {9, 20, 32}) {
    SCOPED_TRACE(fmt::format("{0} x {0}", side));
    Build(RandomBoard(side, side));
    // A cell reaches half a step from its centre. At 0.45 the touch stays just inside: with a step
    // of 114.6 it lands 51.6 away, short of the 57.3 where the neighbour begins. Taking the step
    // from the board itself keeps this true at each scale.
    const float nearEdge = 0.45f * (PointOf({0, 1}).x - PointOf({0, 0}).x);
    for (const GridPosition pos : {GridPosition{0, 0}, {side / 2, side / 3}, {side - 1, side - 1}}) {
      for (const Vec2 offset : {Vec2(nearEdge, nearEdge), Vec2(-nearEdge, -nearEdge), Vec2(nearEdge, -nearEdge)}) {
        const GridPosition hit = CellInputManager::GetGridPositionByMousePoint(PointOf(pos) + offset);
        EXPECT_EQ(std::pair(hit.row, hit.column), std::pair(pos.row, pos.column));
      }
    }
  }
}

// With one colour, three pieces that meet always match: the refills would never let the board rest.
TEST_F(BoardTest, RefillsOfOneColourAreRefused) {
  // Wraps one weight key in the radio section, beside a colour goal of 999. For "color_weight" the
  // result ends in [radio][color_weight]0:0:0:9:0[color_weight][radio].
  const auto weights = [](std::string_view key, std::string_view shares) {
    return fmt::format("[target_s5]999[target_s5][radio][{0}]{1}[{0}][radio]", key, shares);
  };
  // Three ways to end up with a single colour: a colour count of 1, weights with one share above
  // zero, and such weights under a tail key.
  const std::pair<Sketch, std::string_view> cases[] = {
      {Sketch{.rows = {"* * *", "* * *"}, .colors = 1}, "color_count: refills of one colour always make a match"},
      {Sketch{.rows = {"* * *", "* * *"}, .goals = weights("color_weight", "0:0:0:9:0")}, "color_weight: refills"},
      {Sketch{.rows = {"* * *", "* * *"}, .goals = weights("color_weight_tail_5", "4:0:0:0")}, "color_weight_tail_5"}};
  for (const auto& [sketch, reason] : cases) {
    std::vector<std::string> log;
    // The listener collects messages while it is in scope, so it has to exist before the build
    // that is expected to fail.
    const Log::Listener listener([&](LogType, std::string_view message) { log.emplace_back(message); });
    EXPECT_THROW(Build(sketch), Error) << reason;
    EXPECT_THAT(log, testing::Contains(testing::HasSubstr(std::string(reason))));
  }
  // A second share above zero is enough, however small: 1 against 9 is accepted.
  Build(Sketch{.rows = {"* * *", "* * *"}, .goals = weights("color_weight", "0:0:1:9:0")});
}

/// A tutorial of one swap step between two cells.
std::string DragStep(std::string_view cells) {
  // The same cells go in as the highlighted area and as the points to swap, so one argument can
  // make both wrong at once.
  return fmt::format(
      "[target_s5]999[target_s5][help][stage1][type]3[type][area]{0}[area][picpos]1[picpos]"
      "[text]Swap.[text][point]{0}[point][stage1][help]",
      cells);
}

/// Every spawn point of a three by three board scripted so, in the stage of that key.
std::string Scripts(std::string_view first, std::string_view second, std::string_view third,
                    std::string_view stage = "new_cell_data") {
  // A line holds row, column and then the pieces to bring. Row 2 is the top of a board three rows
  // high, so the three lines cover its three columns.
  return fmt::format("[{3}]2,0,{0}\n2,1,{1}\n2,2,{2}[{3}]", first, second, third, stage);
}

// A level that could never end is refused when it is loaded, and the log says why and where: a board on which no swap
// can line up three, of its cells or of the pieces that it holds at the start (stones and chains hold the rest),
// refills that bring a long run of one colour everywhere from the start, a timer bomb that goes off at the first move,
// a tutorial step that waits for a swap on holes or between cells that are not neighbours. What is one cell, one colour
// or one move away from them is played.
TEST_F(BoardTest, LevelsThatCouldNeverEndAreRefusedWithTheReason) {
  const std::vector<std::string> square(3, "* * *");
  const std::string noSwap = "map: no swap on this board can line up three pieces";
  // REPEAT(count:piece) stands for a run, here 5000 pieces of colour 0 at each spawn point, well
  // over the 100 at which a level is refused.
  const std::string oneColour = Scripts("REPEAT(5000:0)", "REPEAT(5000:0)", "REPEAT(5000:0)");
  const std::string oneColour5 = Scripts("REPEAT(5000:0)", "REPEAT(5000:0)", "REPEAT(5000:0)", "new_cell_data_step_5");
  // In a row of four, a swap can line up three only at an end: A B A A becomes B A A A. Walls
  // between columns 0 and 1 and between 2 and 3 therefore leave nothing, since swapping the middle
  // two can't make a new three. The chessboard of holes has no neighbours at all, and the chains
  // hold all nine pieces of the square.
  const std::pair<Sketch, std::string> refused[] = {
      {{.rows = {"* * *"}}, noSwap},
      {{.rows = {"*"}}, noSwap},
      {{.rows = {"* x * x", "x * x *", "* x * x", "x * x *"}}, noSwap},
      {{.rows = {"* * * *"}, .screen = "[bar]0,0,0,1\n0,2,0,3[bar]"}, noSwap},
      {{.rows = {"* * * ZZ"}}, noSwap},
      {{.rows = {"* x", "* x", "* factory_1"}}, noSwap},
      {{.rows = {"* * * stone_1"}}, noSwap},
      {{.rows = square, .screen = "[lock]1,1,1\n1,1,1\n1,1,1[lock]"}, noSwap},
      {{.rows = square, .screen = oneColour},
       "new_cell_data: every spawn point brings at least 100 pieces of colour 0"},
      {{.rows = square, .screen = Scripts("0", "1", "2") + oneColour5},
       "new_cell_data_step_5: every spawn point brings at least 100 pieces of colour 0"},
      {{.rows = {"* * *", "* * *", "* * timer_1_0"}}, "middle, row 0, column 2: timer_1_0: 0 is not between 1"},
      {{.rows = {"* x *", "* x *", "* * *"}, .goals = DragStep("1,1,2,1")},
       "help, stage1: row 1, column 1; row 2, column 1 can hold no piece, so the step could never be completed"},
      {{.rows = {"* x *", "* x *", "* * *"}, .goals = DragStep("0,0,0,2")},
       "help, stage1: row 0, column 0; row 0, column 2 are not two neighbours to swap, so the step could never be"},
      {{.rows = {"* x *", "* x *", "* * *"}, .goals = DragStep("")}, "help, stage1: no cell is named"}};
  for (const auto& [sketch, reason] : refused) {
    std::vector<std::string> log;
    const Log::Listener listener([&](LogType, std::string_view message) { log.emplace_back(message); });
    // The sketch converts to level text here. The load has to throw, and the log checked below has
    // to carry the reason, since that is what names the key and the cell.
    EXPECT_THROW(LoadToPlay(sketch), Error) << reason;
    EXPECT_THAT(log, testing::Contains(testing::HasSubstr(reason)));
  }
  // Each of these keeps one way out. A single wall leaves the swap at the other end of the row,
  // and two unchained cells in the bottom row can still trade places. One spawn point with another
  // colour breaks the flood, even after two pieces of colour 0, and a run of 99 is one short of
  // the limit. With 4 moves the level starts below the step_5 stage, so that script never comes
  // into use.
  const Sketch played[] = {
      {.rows = {"* * * *"}},
      {.rows = {"* x", "* x", "* *"}},
      {.rows = {"stone_1 stone_1 stone_1", "stone_1 stone_1 stone_1", "- 1 stone_1"}},
      {.rows = square, .screen = "[lock]1,1,1\n1,1,1\n1,0,0[lock]"},
      {.rows = {"* * * *"}, .screen = "[bar]0,2,0,3[bar]"},
      {.rows = square, .screen = Scripts("REPEAT(5000:0)", "REPEAT(5000:0)", "REPEAT(5000:1)")},
      {.rows = square, .screen = Scripts("0,0,REPEAT(5000:1)", "REPEAT(5000:0)", "REPEAT(5000:0)")},
      {.rows = square, .screen = Scripts("REPEAT(99:0)", "REPEAT(99:0)", "REPEAT(99:0)")},
      {.rows = square, .screen = Scripts("0", "1", "2") + oneColour5, .moves = 4},
      {.rows = {"* * *", "* * *", "* * timer_1_1"}},
      {.rows = {"* x *", "* x *", "* * *"}, .goals = DragStep("0,0,0,1")},
      {.rows = {"* x *", "* x *", "* * *"}, .goals = DragStep("0,0,2,0,1,0")}};
  // The text of the sketch is printed on failure, because the cases have no names.
  for (const Sketch& sketch : played) EXPECT_NO_THROW(LoadToPlay(sketch)) << std::string(sketch);
}

// A goal that the level leaves out is logged by its key: a count of 0 or below, and one that three others come before.
TEST_F(BoardTest, GoalsThatTheLevelLeavesOutAreLoggedByTheirKeys) {
  std::vector<std::string> log;
  const Log::Listener listener([&](LogType, std::string_view message) { log.emplace_back(message); });
  Build(Sketch{.rows = RandomBoard(3, 3).rows,
               .goals = "[target_s0]0[target_s0][target_s1]-4[target_s1][target_s2]5[target_s2][target_s3]6[target_s3]"
                        "[target_s4]7[target_s4][target_s5]8[target_s5][target_line]2[target_line]"});
  using testing::HasSubstr;
  EXPECT_THAT(
      log, testing::IsSupersetOf(
               {HasSubstr("target_s0: a goal of 0 counts nothing"), HasSubstr("target_s1: a goal of -4 counts nothing"),
                HasSubstr("target_s5: 3 goals come before it"), HasSubstr("target_line: 3 goals come before it")}));
  // Three goals fit. The two dropped for their counts take up no place, so s2, s3 and s4 are kept
  // with 5, 6 and 7.
  EXPECT_THAT(LevelLoader::Instance().goalCounts,
              ElementsAre(Pair(GoalType::color2, 5), Pair(GoalType::color3, 6), Pair(GoalType::color4, 7)));
}

TEST_F(BoardTest, TheListsSkipWhatIsNotOnTheBoard) {
  // The holes are (2, 2) and (0, 0). Each list mixes entries on the board with entries on a hole
  // or outside it: the second wall ends on a hole, the road runs on to (7, 7), the portal leads to
  // (9, 9), and of the three exits only (1, 0) is a cell.
  Build(Sketch{.rows = {"0 1 x", "1 0 2", "x 2 0"},
               .screen = "[bar]1,0,1,1\n1,2,2,2[bar][road]1,0,1,1,1,2,7,7[road][from]0,1,9,9[from]"
                         "[exit]0,0\n1,0\n-1,4[exit]",
               .goals = "[target_s12]1[target_s12]"});
  EXPECT_THAT(Rows(), ElementsAre("01 ", "102", " 20"));
  // Nine places less two holes leave seven floor tiles.
  EXPECT_EQ(CountTiles("Grid"), 7);
  EXPECT_EQ(CountTiles("map_bar"), 1);
  // The road keeps its three cells on the board. The last one still points right, although the
  // next cell listed is outside.
  EXPECT_EQ(CountTiles("road_Right"), 3);
  EXPECT_FALSE(Managers::wallManager->CanMove({1, 1}, {1, 0}));
  EXPECT_TRUE(LevelLoader::Instance().SpecialMapData.portals.empty());
  EXPECT_TRUE(Managers::spawnCellManager->IsSpawnPoint({2, 1}));
  EXPECT_TRUE(Managers::fallManager->IsCollectionPos({1, 0}));
  EXPECT_FALSE(Managers::fallManager->IsCollectionPos({0, 0}));
  // This is the lowest cell of its column, but a listed exit that is valid replaces the default of
  // one exit for each column.
  EXPECT_FALSE(Managers::fallManager->IsCollectionPos({0, 1}));
  EXPECT_THROW(Managers::board->GetGrid(3, 0), Error);
}

TEST_F(BoardTest, ASwapAcrossAWallIsRefusedAndCostsNoMove) {
  // Without the wall the swap turns the middle row 0 1 0 0 into 1 0 0 0, a match, so the wall
  // alone can be the reason for a refusal.
  Sketch sketch{.rows = {"2 3 1 3", "0 1 0 0", "1 2 1 4"}, .screen = "[bar]1,0,1,1[bar]"};
  Start(sketch);
  Swap({1, 0}, {1, 1});
  WaitForRest();
  EXPECT_THAT(Rows(), ElementsAre("2313", "0100", "1214"));
  // A level starts with 20 moves here, so the refused swap has taken none.
  Run("expect level.moves 20");

  // The same board without the wall: the swap now counts and takes one move.
  sketch.screen.clear();
  Start(sketch);
  Swap({1, 0}, {1, 1});
  WaitForRest();
  Run("expect level.moves 19");
}

TEST_F(BoardTest, AWallStopsAPieceMovedTowardAnEmptyGrid) {
  // The stones keep the empty grid empty, for only the other columns are fed; a line piece moved into it would fire
  // there.
  const std::string spawnPoints = "[new]2,2\n2,3[new]";
  // The empty grid is (1, 0) and the line piece stands beside it at (1, 1), with the wall between
  // them. The listed spawn points feed columns 2 and 3.
  Sketch sketch{.rows = {"stone_2 stone_2 1 3", ". - 0 0", "stone_2 2 1 4"},
                .screen = spawnPoints + "[bar]1,0,1,1[bar]"};
  Start(sketch);
  Swap({1, 1}, {1, 0});
  WaitForRest();
  EXPECT_THAT(Rows(), ElementsAre("##13", ".-00", "#214"));

  sketch.screen = spawnPoints;
  Start(sketch);
  Swap({1, 1}, {1, 0});
  WaitForRest();
  // What the row becomes depends on refills, so the test asks just that it has changed.
  EXPECT_NE(Rows()[1], ".-00");
}

TEST_F(BoardTest, AScriptedRefillComesOutInOrderFromTheStageThatTheMovesLeftReach) {
  const std::string script =
      "[new_cell_data]2,0,0,1,0[new_cell_data][new_cell_data_step_5]2,0,1,2,3[new_cell_data_step_5]"
      "[new_cell_data_step_15]2,0,3,4,5[new_cell_data_step_15]";
  // The first to come out falls furthest.
  const std::pair<int, std::vector<std::string>> cases[] = {
      {20, {"5", "4", "3"}}, {14, {"3", "2", "1"}}, {4, {"0", "1", "0"}}};
  // With 20 moves left the step_15 script is used: 3 comes out first and falls to the bottom, then
  // 4, then 5, which reads 5, 4, 3 from the top. With 14 moves step_5 gives 1, 2, 3 in the same
  // way, and 4 moves reach neither stage and fall back to new_cell_data.
  for (const auto& [moves, rows] : cases) {
    SCOPED_TRACE(fmt::format("{} moves", moves));
    Start(Sketch{.rows = {"1", "2", "1"}, .screen = script, .moves = moves});
    // Hits empty the column without spending a move, so the stage stays the one that the test
    // started in. They are forced, so a lock on a grid can't drop one.
    for (int row = 0; row < 3; ++row) At(row, 0).BeTriggered({.reasonType = EliminateReasonType::line}, true);
    WaitForRest();
    EXPECT_EQ(Rows(), rows);
  }
}

TEST_F(BoardTest, WithoutListedExitsEachColumnEndsInOne) {
  // The hole is (0, 0), so column 0 ends one row higher, at (1, 0).
  Build(Sketch{.rows = {"0 1", "x 2"}, .goals = "[target_s13]1[target_s13]"});
  EXPECT_TRUE(Managers::fallManager->IsCollectionPos({1, 0}));
  EXPECT_TRUE(Managers::fallManager->IsCollectionPos({0, 1}));
  EXPECT_FALSE(Managers::fallManager->IsCollectionPos({1, 1}));
}

TEST_F(BoardTest, TheBoardDecidesAutomaticGoals) {
  // The file's own count takes in the chain on the hole.
  Build(Sketch{.rows = {"0 1 x"}, .screen = "[lock]0,0,1[lock]", .goals = "[target_lock_auto][target_s0]5[target_s0]"});
  // The chain lies on a hole and is never on the board. Its automatic goal therefore counts
  // nothing and is left out, and the colour goal stands alone.
  EXPECT_THAT(LevelLoader::Instance().goalCounts, ElementsAre(Pair(GoalType::color0, 5)));

  // Cloth counts the grids that it has yet to cover; bears take the place of the jelly's own goal.
  Build(Sketch{.rows = {"1 2 3", "3 1 2"},
               .screen = "[footcloth]1,0,0\n0,0,0[footcloth][jelly]1,1,0\n1,1,0[jelly]",
               .goals = "[target_jelly_auto]"});
  // The number of bears is taken from the board that was built, not fixed in the test; it has to
  // be above zero for the comparison below to mean anything.
  const int bears = Managers::specialCtrlManager->GetBigCellCountByType(CellType::jelly_bear);
  EXPECT_GT(bears, 0);
  // Cloth lies on one of six grids, so five are left to cover. That goal appears although the
  // level text has no tag for it.
  EXPECT_THAT(LevelLoader::Instance().goalCounts,
              ElementsAre(Pair(GoalType::jelly_bear_auto, bears), Pair(GoalType::footcloth_auto, 5)));
}

TEST_F(BoardTest, AStoneHoldsAGoalOnlyInTheLevelThatAsksForIt) {
  Build(Sketch{.rows = {"stone_1 1 2"}, .goals = "[target_stone_0_auto]"});
  EXPECT_EQ(Cell_stone::State(), 1);
  // The state is static and outlives a level, so a build without the goal has to set it back to 0.
  Build(Sketch{.rows = {"stone_1 1 2"}});
  EXPECT_EQ(Cell_stone::State(), 0);
  // The goal is asked for, but no stone is on the board: the state stays 0 and the goal is
  // dropped.
  Build(Sketch{.rows = {"1 2 3"}, .goals = "[target_stone_0_auto][target_s0]5[target_s0]"});
  EXPECT_EQ(Cell_stone::State(), 0);
  EXPECT_THAT(LevelLoader::Instance().goalCounts, ElementsAre(Pair(GoalType::color0, 5)));
}

TEST_F(BoardTest, ClearingEndsTheLevelAtOnceAndFreesItAfterTheFrame) {
  Start(RandomBoard(5, 5));
  // These references are held across the teardown to see when the objects stop counting as alive
  // and when they are really freed.
  const Ref<Grid> grid = At(0, 0);
  const Ref<MiddleCell> cell = grid->GetMiddleCell();
  int disposals = 0;
  Managers::DisposeAction().Add(*grid, [&] { ++disposals; });
  // One task for each kind of owner, due at once. Clearing the level has to cancel them, or they
  // would run in the steps below.
  for (const Owner& owner : {Managers::Level(), Owner(*grid), Owner(*Managers::board)}) {
    After(owner, 0, [] { ADD_FAILURE() << "ran after its level"; });
  }

  Managers::Dispose();
  LevelRun::Clear();
  EXPECT_EQ(disposals, 2);
  // A reference tests false as soon as the level is cleared, yet the object behind it can still be
  // read until the frame is over. Code that is halfway through a call on the board can therefore
  // finish.
  EXPECT_FALSE(Managers::board || grid || Managers::Level().IsAlive());
  EXPECT_EQ(Managers::board->Rows(), 5);
  EXPECT_EQ(cell->Type(), CellType::normal);

  Step(2);
  // After the frame the objects are gone, and the same access throws.
  EXPECT_ANY_THROW(Managers::board->Rows());
  Run("expect level null");
}

TEST_F(BoardTest, AShakePushesTheCamerasAndPutsThemBack) {
  Build(RandomBoard(9, 9));
  CameraManager& cameras = *Managers::cameraManager;
  const Node& main = CameraManager::MainCamera()->GetNode();
  const Node& background = CameraManager::BgCamera()->GetNode();
  EXPECT_EQ(CameraManager::GetShakeDir({1, 7}), ShakeDir::LT_2_RB);

  // The shake starts at the left edge of the top row, and both cameras are pushed toward negative
  // x.
  cameras.AddShake(CameraShakeReason::Line_Row, GridPosition{8, 0});
  Step(2);
  // The main camera goes further than the background one, so the two layers shift against each
  // other.
  EXPECT_LT(main.Position().x, background.Position().x);
  EXPECT_LT(background.Position().x, 0);
  // A shake that has just begun turns a new one away; a quarter of a second later another is
  // accepted.
  EXPECT_FALSE(cameras.AddShake(CameraShakeReason::Bomb, ShakeDir::T_2_B));

  Wait(0.25f);
  EXPECT_TRUE(cameras.AddShake(CameraShakeReason::Same_Same, ShakeDir::T_2_B));
  // Both shakes have to run out before the start positions are compared, and those must come back
  // without drift.
  Wait(2);
  EXPECT_THAT(main.Position(), IsNear(CameraManager::MainCameraStartPos));
  EXPECT_THAT(background.Position(), IsNear(CameraManager::BgCameraStartPos));
}

TEST_F(BoardTest, AShakeGoesOutNoFurtherThanItsAmplitudeAndEndsAtRest) {
  constexpr float kFrame = 1.0f / 60;
  const Ref<Node> camera = Node::Create("camera");
  const Vec3 rest{0, 0, -10};
  // At a speed of 1.8 a frame of 1/60 covers 0.03. Two frames reach 0.06 and a third full step
  // would reach 0.09, so the movement has to be cut off at the amplitude of 0.08.
  ShakeItem shake(camera, rest, {1, 0, 0}, {.amplitude = 0.08f, .speed = 1.8f, .maxRecoverTime = 0.5f});
  float furthest = 0;
  // Sixty frames are one second, twice the longest recovery time, so the shake is over when the
  // loop ends.
  for (int frame = 0; frame < 60; ++frame) {
    shake.UpdatePos(kFrame);
    furthest = std::max(furthest, glm::distance(camera->Position(), rest));
  }
  EXPECT_NEAR(furthest, 0.08f, 1e-5f);
  // The comparison is exact: the last update has to put the camera on its rest position, not
  // merely close to it.
  EXPECT_EQ(camera->Position(), rest);
}

TEST_F(BoardTest, EveryLevelStartPreparesTheSharedResources) {
  Build(RandomBoard(2, 2));
  EliminateSetup::Instance().SetDeviceLevel(DevicePerformanceLevel::SuperLow);
  // Drops the shared resources between two levels, so that the sprite below can be found only if
  // the second build loads them again. The device level was set by hand and must survive that
  // build.
  EliminateCommonRes::Instance().Dispose();
  Build(RandomBoard(2, 2));
  EXPECT_EQ(EliminateSetup::Instance().GetDeviceLevel(), DevicePerformanceLevel::SuperLow);
  EXPECT_TRUE(EliminateCommonRes::Instance().GetSprite("combo3_word_oohlala"));
  // A name that can't be found gives an empty result, not an error.
  EXPECT_FALSE(EliminateCommonRes::Instance().GetTexture("word_shuffling"));
}

}  // namespace
}  // namespace Zorvik

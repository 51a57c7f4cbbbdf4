/*
 * Builds whole boards from level text and checks what ends up on the grids: locks and oils over a
 * piece, jelly under it, and the bears and covers that span several cells. TopsAt and JellyAt read
 * single grids, while Ctrls picks the controllers of one type out of the shared manager. A level
 * must be built before any of them is called, as they read the board and manager that it fills.
 */
#include "match3/board/file/LevelLoader.h"
#include "match3/cells/Cell.h"
#include "match3/cells/large/CoveringCtrl.h"
#include "match3/cells/large/JellyBearCtrl.h"
#include "match3/cells/large/SpecialCtrlManager.h"
#include "support/engine/EngineTest.h"
#include "support/game/FixtureLevels.h"
#include "support/game/LevelTest.h"

namespace Zorvik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using ObstacleLayersTest = LevelTest;

// The order of the manager's list is kept, and the tests below rely on it when they compare
// controllers by index.
template <class T>
std::vector<Ref<T>> Ctrls() {
  std::vector<Ref<T>> found;
  for (const auto& ctrl : Managers::specialCtrlManager->DynamicCtrlList()) {
    if (const Ref<T> one = ctrl.As<T>()) found.push_back(one);
  }
  return found;
}

/// The kind and hit points of each top obstacle, outermost first.
std::vector<std::pair<CellType, int>> TopsAt(int row, int column) {
  std::vector<std::pair<CellType, int>> tops;
  const Grid& grid = *Managers::board->GetGrid(row, column);
  if (grid.moveGrid) {
    for (const auto& top : grid.moveGrid->topObstacles) tops.emplace_back(top->Type(), top->info.HP);
  }
  return tops;
}

// Returns 0 for a grid without jelly, so a check against 0 means that there is none.
int JellyAt(int row, int column) {
  const Ref<BaseCell> jelly = Managers::board->GetGrid(row, column)->GetCell(CellType::jelly);
  return jelly ? jelly->info.HP : 0;
}

TEST_F(ObstacleLayersTest, AGridKeepsOneKindOfTopObstacleAndChocolateTakesOnlyJelly) {
  using enum CellType;
  Build(FixtureLevels::Text(FixtureLevels::kLayers));
  // The top row of the level's matrices: lock, oil and moveoil side by side and stacked.
  const std::vector<std::pair<CellType, int>> expected[] = {
      {{lock_chain, 1}}, {{lock_chain, 2}}, {{lock_chain, 2}}, {{oil, 3}}, {{oil, 5}}, {}, {{moveoil, 4}}, {},
      {{lock_chain, 1}}};
  for (int column = 0; column < 9; ++column) EXPECT_EQ(TopsAt(5, column), expected[column]) << column;
  EXPECT_EQ(At(5, 7).GetMiddleCellType(), chocolate);
  EXPECT_EQ(JellyAt(5, 7), 1);
  EXPECT_EQ(JellyAt(5, 8), 0);
  EXPECT_EQ(JellyAt(1, 2), 2);
  // The goals agree with the grids above: locks in columns 0, 1, 2 and 8 make four, and oils in
  // columns 3 and 4 make two. The moveoil in column 6 is not counted as oil.
  EXPECT_THAT(
      LevelLoader::Instance().goalCounts,
      ElementsAre(Pair(GoalType::jelly_bear_auto, 4), Pair(GoalType::lock_auto, 4), Pair(GoalType::oil_auto, 2)));
}

TEST_F(ObstacleLayersTest, ARoadTakesNoJellyButKeepsItsTopObstacle) {
  // The first written row is board row 1. The road runs through 1,0, 1,1 and 1,2, so the jelly of
  // 1 written for 1,1 is left out while its lock of 2 stays. Below it, 0,1 is off the road and
  // keeps its jelly of 2.
  Build(Sketch{.rows = {"1 2 3", "3 1 2"},
               .screen = "[jelly]1,1,1\n2,2,2[jelly][lock]0,2,0\n0,0,0[lock]"
                         "[road]1,0,1,1,1,2[road]"});
  EXPECT_EQ(JellyAt(1, 1), 0);
  EXPECT_EQ(JellyAt(0, 1), 2);
  EXPECT_THAT(TopsAt(1, 1), ElementsAre(Pair(CellType::lock_chain, 2)));
}

// Written letters: "U" 1 x 1, "a" lying flat, "h" standing, "V" square; "A" lacks jelly under its right half.
TEST_F(ObstacleLayersTest, BearsTakeTheirLettersSizeAndLieOverTheMiddleOfIt) {
  Build(FixtureLevels::Text(FixtureLevels::kLayers));
  const std::vector<Ref<JellyBearCtrl>> bears = Ctrls<JellyBearCtrl>();
  ASSERT_EQ(bears.size(), 4u);
  struct Expected {
    std::vector<GridPosition> cells;
    bool isHorizontal;
    Vec3 scale;
  };
  const Expected expected[] = {
      {{{0, 0}}, true, {0.17f, 0.325f, 1}},
      {{{0, 3}, {0, 4}}, true, {0.325f, 0.34f, 1}},
      {{{1, 2}, {2, 2}}, false, {0.325f, 0.34f, 1}},
      {{{1, 4}, {1, 5}, {2, 4}, {2, 5}}, true, {0.34f, 0.65f, 1}},
  };
  for (std::size_t i = 0; i < bears.size(); ++i) {
    const JellyBearCtrl& bear = *bears[i];
    EXPECT_EQ(bear.gplist, expected[i].cells) << i;
    EXPECT_EQ(bear.IsHorizontal, expected[i].isHorizontal) << i;
    EXPECT_THAT(bear.JellyBearObj->LocalScale(), IsNear(expected[i].scale)) << i;
    // The first and last cells are opposite corners, so half the sum of their positions is the
    // middle of the bear. For a bear of one cell both are the same grid.
    const GridPosition first = expected[i].cells.front(), last = expected[i].cells.back();
    const Vec3 middle =
        (At(first.row, first.column).transform->Position() + At(last.row, last.column).transform->Position()) / 2.0f;
    EXPECT_THAT(Vec2(bear.JellyBearObj->Position()), IsNear(Vec2(middle))) << i;
  }
  // The bear that found no jelly leaves its cells and makes no figure.
  EXPECT_TRUE(At(0, 7).GetCell(CellType::jelly_bear));
  // The grid still holds the bear's cell, but the manager has no bear there. The two lookups can
  // differ, so both are checked.
  EXPECT_FALSE(Managers::specialCtrlManager->CheckPosHaveCellType({0, 7}, CellType::jelly_bear));
}

TEST_F(ObstacleLayersTest, ABearOnACellThatHoldsNoPieceIsNotMade) {
  // Both cells have jelly and a "U", so only the map entry tells them apart: the 2 in column 0
  // gives a cell without a piece, and its bear is not made.
  Build(
      "[config][row_count]1[row_count][column_count]2[column_count][color_count]5[color_count]"
      "[moves_total]20[moves_total][config][target_s5]999[target_s5]"
      "[screen][map]2,1[map][jelly]1,1[jelly][jelly_bear]U,U[jelly_bear][screen]");
  ASSERT_EQ(Ctrls<JellyBearCtrl>().size(), 1u);
  EXPECT_THAT(Ctrls<JellyBearCtrl>()[0]->gplist, ElementsAre(GridPosition{0, 1}));
}

int CountPieces(const Ref<Node>& frame, std::string_view name) {
  // Names are compared whole, with the suffix of a cloned node, so "Covering_L" does not count
  // "Covering_L_D" as well.
  const auto children = frame->Children();
  return static_cast<int>(std::ranges::count(children, std::string(name) + "(Clone)",
                                             [](const Ref<Node>& piece) { return piece->Name(); }));
}

// Covers of 2 x 3 and 1 x 1 are placed; one that leaves the board and one far off it are not.
TEST_F(ObstacleLayersTest, ACoverGetsAFrameOfItsSizeAndOnlyIfItFits) {
  Build(FixtureLevels::Text(FixtureLevels::kLarge));
  const std::vector<Ref<CoveringCtrl>> covers = Ctrls<CoveringCtrl>();
  ASSERT_EQ(covers.size(), 2u);
  EXPECT_EQ(covers[0]->gplist.size(), 6u);
  EXPECT_EQ(covers[0]->Count(), 10);
  EXPECT_THAT(covers[1]->gplist, ElementsAre(GridPosition{4, 5}));
  for (const GridPosition pos : covers[0]->gplist)
    EXPECT_TRUE(At(pos.row, pos.column).HasTopObstacle(CellType::covering));

  const Ref<Node> wide = At(4, 0).transform->Find("Covering(Clone)/Container/Bg");
  // The frame has one more row and column of pieces than the cover has cells: 2 x 3 cells take 3 x
  // 4 = 12 pieces. Four are corners, the long sides have two each, the short sides one each, and
  // two fill the centre. A cover of one cell takes 2 x 2 = 4, which are all corners.
  const std::pair<std::string_view, int> pieces[] = {{"Covering_L_D", 1}, {"Covering_R_U", 1}, {"Covering_D", 2},
                                                     {"Covering_U", 2},   {"Covering_L", 1},   {"Covering_R", 1},
                                                     {"Covering_C", 2}};
  for (const auto& [name, count] : pieces) EXPECT_EQ(CountPieces(wide, name), count) << name;
  EXPECT_EQ(wide->Children().size(), 12u);

  const Ref<Node> single = At(4, 5).transform->Find("Covering(Clone)/Container/Bg");
  EXPECT_EQ(single->Children().size(), 4u);
  EXPECT_THAT(single->Find("Covering_R_U(Clone)")->LocalPosition(), IsNear(Vec3(0.63f, 0.63f, 0)));
}

}  // namespace
}  // namespace Zorvik

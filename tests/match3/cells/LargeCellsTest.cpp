/*
 * Drives the obstacles that cover several grids through one controller: cover, big stone, pie,
 * energy bomb and bear. Each test builds a small board, fetches or creates the controller, and
 * sends hits to single grids or publishes collections. It then compares the controller's counter
 * with the goal reports, the grids' locks and the manager's count of big cells. In the sketches
 * the last text row is board row 0, so kCorner is the bottom left grid.
 */
#include "engine/render/SpriteRenderer.h"
#include "match3/cells/ObstaclesTest.h"
#include "match3/cells/large/BigStoneCtrl.h"
#include "match3/cells/large/CoveringCtrl.h"
#include "match3/cells/large/EnergyBombCtrl.h"
#include "match3/cells/large/JellyBearCtrl.h"
#include "match3/cells/large/PieBombCtrl.h"
#include "match3/cells/skins/SkeletonSkin.h"
#include "progress/recorders/RecorderManager.h"

namespace Zorvik {
namespace {

using enum EliminateReasonType;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(ObstaclesTest, CoverCountsCollectionsOfItsColourAnywhereAndOpensAtTheLast) {
  // The cover lies over {0, 0} and {0, 1}, the second of them a hole, and waits for five
  // collections of color2.
  const Sketch sketch{.rows = {"1 2 3", "3 . 1"}, .screen = "[covering]0,0,1,2,2,5[covering]"};
  Open(sketch);
  Ref<CoveringCtrl> cover = Sole<CoveringCtrl>();
  ASSERT_TRUE(cover);
  Hit(kCorner, bomb);
  EXPECT_THAT(Rows(), ElementsAre("123", "3.1"));
  // Three of color2 take the count from 5 to 2. The two of color1 that follow leave it there.
  Collect(ColorType::color2, 3);
  Collect(ColorType::color1, 2);
  EXPECT_EQ(cover->Count(), 2);

  // Played again, the level starts a new cover, and the old one hears nothing.
  Open(sketch);
  // Opening the level again makes another controller, so the reference has to be fetched anew
  // before it is read.
  cover = Sole<CoveringCtrl>();
  ASSERT_TRUE(cover);
  EXPECT_EQ(cover->Count(), 5);
  Node& counter = *At(0, 0).transform->FindDeep("Count");
  EXPECT_EQ(counter.Get<SpriteRenderer>()->GetSprite()->name, "num5");
  // 5 - 4 = 1, and the picture changes with the collection itself, with no frame run in between.
  Collect(ColorType::color2, 4);
  EXPECT_EQ(counter.Get<SpriteRenderer>()->GetSprite()->name, "num1");
  EXPECT_TRUE(At(0, 0).HasTopObstacle(CellType::covering));
  Collect(ColorType::color2, 1);
  EXPECT_EQ(cover->Count(), 0);
  EXPECT_EQ(counter.Get<SpriteRenderer>()->GetSprite()->name, "num0");
  // One collection more than needed, sent while the cover is still opening: the count is already 0
  // and the cover must still open normally.
  Collect(ColorType::color2, 1);
  Wait(0.6f);
  EXPECT_FALSE(At(0, 0).HasTopObstacle() || At(0, 1).HasTopObstacle());
  // The covered hole is open for pieces to fall into.
  EXPECT_FALSE(At(0, 1).moveGrid && At(0, 1).moveGrid->middleCell);
  EXPECT_EQ(Managers::specialCtrlManager->GetBigCellCountByType(CellType::covering), 0);
  EXPECT_FALSE(Sole<CoveringCtrl>()) << "an open cover leaves the list of controllers";
}

TEST_F(ObstaclesTest, CoverTakesNoHitAndOnlyUnlocksItsCells) {
  Open({.rows = {"1 2 3", "3 stone_1 1"}, .screen = "[covering]0,0,1,2,2,5[covering]"});
  const Ref<CoveringCtrl> cover = Sole<CoveringCtrl>();
  ASSERT_TRUE(cover);
  // Tries each reason on both covered grids, the piece and the hole. The lock is set first because
  // a grid that was free all along would not show that the hit releases it.
  for (const EliminateReasonType type : EnumValues<EliminateReasonType>()) {
    SCOPED_TRACE(EnumName(type));
    for (const GridPosition pos : {kCorner, GridPosition{0, 1}}) {
      CellActions::GridAt(pos).SetLockType(LockReasonType::eliminating);
      Hit(pos, type, ColorType::color2);
      EXPECT_EQ(CellActions::GridAt(pos).GetLockType(), LockReasonType::none);
    }
  }
  Wait(kLongestDeath);
  // The stone under the cover's neighbour and the pieces are unchanged, so no hit passed through
  // the cover or spread from it.
  EXPECT_THAT(Rows(), ElementsAre("123", "3#1"));
  EXPECT_EQ(cover->Count(), 5);
  EXPECT_THAT(reports, IsEmpty());
}

TEST_F(ObstaclesTest, BigStoneCountsAtMostFourHitsABlastAndGoesWithItsLastWare) {
  Open({.rows = {"1 2 3", ". . 1", "bigstone_1 . 2"}, .goals = "[target_bigstone_type1]9[target_bigstone_type1]"});
  const Ref<BigStoneCtrl> stone = Sole<BigStoneCtrl>();
  ASSERT_TRUE(stone);
  ASSERT_EQ(stone->Hp(), 9);
  // A blast over all four cells, and the same again at once.
  for (int i = 0; i < 2; ++i) {
    for (const GridPosition pos : stone->gplist) Hit(pos, bomb);
  }
  // Together with the two blasts this makes ten hits, yet the stone loses four: 9 - 4 = 5.
  Hit(kCorner, color_around);
  Hit(kCorner, same);
  EXPECT_EQ(stone->Hp(), 5);
  Wait(0.1f);
  // After 0.1 s the stone still refuses hits. With the 0.4 s below, half a second has passed and
  // it takes them again.
  Hit(kCorner, line);
  EXPECT_EQ(stone->Hp(), 5);

  Wait(0.4f);
  // The second counted blast brings 5 down to 1, and after another pause a single match beside the
  // stone takes the last: 9 - 4 - 4 - 1 = 0.
  for (const GridPosition pos : stone->gplist) Hit(pos, bomb);
  Wait(0.5f);
  Hit(kCorner, color_around, ColorType::color2);
  EXPECT_EQ(stone->Hp(), 0);
  // One report for each of the nine points lost, not one for the whole stone.
  EXPECT_EQ(reports, std::vector<std::string>(9, "bigstone_type1"));
  // The stone takes the piece layers of its grids with it, so the test looks for a missing
  // moveGrid and not for an empty one.
  EXPECT_FALSE(At(0, 0).moveGrid || At(1, 1).moveGrid);
  EXPECT_EQ(Managers::specialCtrlManager->GetBigCellCountByType(CellType::bigstone), 0);
}

TEST_F(ObstaclesTest, PieLosesASliceAHitAndItsLastSetsOffAWaveOverTheRestOfTheBoard) {
  // Stones of two stages show that the wave hits each cell once. The one spawn point holds a stone that outlasts the
  // wave, so nothing comes in.
  const Sketch sketch{.rows = {"stone_2 stone_2 stone_2 stone_2", ". . stone_2 stone_2", "piebomb_1 . stone_2 stone_2"},
                      .screen = "[new]2,3[new]"};
  Open(sketch, true);
  Ref<PieBombCtrl> pie = Sole<PieBombCtrl>();
  ASSERT_TRUE(pie);
  // None of these six hits takes a slice: four of the wave's own reason, a neighbouring match
  // without a colour, and a lantern's reason. The pie stays at its full 8.
  for (const GridPosition pos : pie->gplist) Hit(pos, EliminateReasonType::pie);
  Hit(kCorner, color_around);
  Hit(kCorner, same);
  EXPECT_EQ(pie->Hp(), 8);
  // Even turns send a line and odd turns a coloured match beside the pie. Both kinds cost a slice,
  // with no pause needed between them: 8 - 6 = 2.
  for (int i = 0; i < 6; ++i) Hit({1, 1}, i % 2 == 0 ? line : color_around, ColorType::color0);
  EXPECT_EQ(pie->Hp(), 2);
  Hit(kCorner, bomb);
  Hit(kCorner, magic_hammer);
  EXPECT_EQ(pie->Hp(), 0);
  // The wave spreads over several frames, so the stones are read only after it has had time to
  // reach the far side.
  Wait(3);
  EXPECT_THAT(reports, ElementsAre("pie_bomb1"));
  // One stage lost out of two. A stone hit twice would be gone, and one that was missed would
  // still have 2.
  for (const GridPosition pos : {GridPosition{0, 2}, {1, 3}, {2, 0}, {2, 3}}) EXPECT_EQ(CellAt(pos)->info.HP, 1);
  EXPECT_FALSE(At(0, 0).GetMiddleCell() || At(1, 1).GetMiddleCell());

  // The whole-board blast sweeps it away with no wave, and it counts once, with slices left, as it leaves.
  Open(sketch, true);
  pie = Sole<PieBombCtrl>();
  // Takes one slice, so seven are left when the blast comes and the report cannot be due to an
  // empty pie.
  Hit(kCorner, line);
  // Every cell of it takes the blast's hit.
  const std::vector<GridPosition> cells = pie->gplist;
  // The loop runs over a copy of the positions, so it does not depend on the controller's list
  // while the pie is being removed.
  for (const GridPosition pos : cells) Hit(pos, full_bomb);
  Wait(1);
  EXPECT_THAT(reports, ElementsAre("pie_bomb1"));
  EXPECT_FALSE(At(0, 0).GetMiddleCell());
  EXPECT_EQ(CellAt({0, 2})->info.HP, 2);
}

TEST_F(ObstaclesTest, BlastThatTakesAPiesLastSliceReleasesEveryGridOfItsRange) {
  Open({.rows = {"1 2 3", ". . 1", "piebomb_1 . 2"}}, true);
  const Ref<PieBombCtrl> pie = Sole<PieBombCtrl>();
  ASSERT_TRUE(pie);
  // Seven of the eight slices go here, which makes the next hit the last one.
  for (int i = 0; i < 7; ++i) Hit(kCorner, line);
  ASSERT_EQ(pie->Hp(), 1);
  // A row's blast locks both grids of the pie in its path, then hits them: the first takes the last slice.
  constexpr std::array<GridPosition, 2> kPath = {kCorner, GridPosition{0, 1}};
  for (const GridPosition pos : kPath) CellActions::GridAt(pos).SetLockType(LockReasonType::prop_range);
  // The second hit meets a pie with no slices left. It must still release its own grid, or that
  // grid would stay locked after the blast.
  for (const GridPosition pos : kPath) Hit(pos, line);
  Wait(2);
  for (const GridPosition pos : kPath) EXPECT_EQ(CellActions::GridAt(pos).GetLockType(), LockReasonType::none);
}

TEST_F(ObstaclesTest, EnergyBombFiresAtTheLastCollectionOfItsGoalAndHitsEveryOtherFreeCellOnce) {
  // Stones of two stages show which cells the bomb hits, and that it hits them once.
  Open({.rows = {"stone_2 stone_2 stone_2", ". . stone_2", ". . stone_2"}});
  // The sketch leaves a two-by-two hole in the corner for the bomb. The area's cells are made
  // first, because the controller is initialised with their positions, and the goal is set last.
  const std::vector<GridPosition> area =
      Managers::board->CreateBigAreaCell(Managers::board->GetGrid(kCorner), 2, 2, CellType::energy_bomb);
  ASSERT_EQ(area.size(), 4U);
  EnergyBombCtrl& energy = Managers::specialCtrlManager->Create<EnergyBombCtrl>();
  energy.Init(area);
  energy.SetGoal(GoalType::color2, 3);
  constexpr GridPosition kLocked{2, 2};
  CellActions::GridAt(kLocked).SetLockType(LockReasonType::eliminating);
  // The recorder's count is compared as a difference, so removals counted before the bomb fires do
  // not matter.
  const auto removals = [] { return RecorderManager::Instance().GetCount(RecorderType::Eliminate_except_tools); };
  const int removalsBefore = removals();
  const auto stoneHps = [] {
    std::vector<int> hps;
    for (const GridPosition pos : {GridPosition{0, 2}, {1, 2}, {2, 0}, {2, 1}, {2, 2}})
      hps.push_back(CellAt(pos)->info.HP);
    return hps;
  };

  // Neither color1 nor the message that names color3 as its goal counts. The two of color2 do: 3 -
  // 2 = 1, and nothing has fired yet.
  Collect(ColorType::color1, 2);
  Bus::Publish(ConstDefine::Event_CellBeCollect, {.cellType = CellType::normal, .goalType = GoalType::color3});
  Collect(ColorType::color2, 2);
  EXPECT_EQ(energy.Count(), 1);
  EXPECT_THAT(stoneHps(), ElementsAre(2, 2, 2, 2, 2));
  EXPECT_EQ(CellActions::GridAt(kCorner).GetMiddleCellType(), CellType::energy_bomb);

  // The third collection fires the bomb within the call: the stones are read at once, without a
  // wait. Four go from 2 to 1, and the locked {2, 2} keeps 2.
  Collect(ColorType::color2, 1);
  EXPECT_EQ(energy.Count(), 0);
  EXPECT_THAT(stoneHps(), ElementsAre(1, 1, 1, 1, 2)) << "the locked cell is spared";
  for (const GridPosition pos : area) EXPECT_FALSE(At(pos.row, pos.column).moveGrid);
  EXPECT_FALSE(Sole<EnergyBombCtrl>()) << "a fired bomb leaves the list of controllers";
  EXPECT_EQ(removals(), removalsBefore + 1);

  // Two more collections of the goal must find no listener: the stones and the recorder's count
  // stay as they were after the one blast.
  Collect(ColorType::color2, 2);
  EXPECT_THAT(stoneHps(), ElementsAre(1, 1, 1, 1, 2));
  EXPECT_EQ(removals(), removalsBefore + 1);
}

TEST_F(ObstaclesTest, BearIsFreedOnceWhenNoJellyIsLeftOverItAndThenFoundNoMore) {
  Open({.rows = {"1 2", "3 4"}});
  JellyBearCtrl& bear = Managers::specialCtrlManager->Create<JellyBearCtrl>();
  // The bear is put together by hand on a board without jelly: Init gives it its two grids, then
  // it gets a skin and the object taken from that skin's model. With nothing over it, the first
  // Check can free it.
  bear.Init({{0, 0}, {0, 1}});
  bear.skin = SkeletonSkin::FromTemplate("jellybear_generate", At(0, 0).transform, 0);
  bear.JellyBearObj = bear.skin->model;
  ASSERT_EQ(Managers::specialCtrlManager->GetBigCellCountByType(CellType::jelly_bear), 1);

  bear.Check();
  // The second call follows at once, while the first release may still be playing, and must add no
  // second report.
  bear.Check();
  EXPECT_THAT(reports, ElementsAre("jelly_bear"));
  EXPECT_EQ(Managers::specialCtrlManager->GetBigCellCountByType(CellType::jelly_bear), 0);
  EXPECT_FALSE(Managers::specialCtrlManager->CheckPosHaveCellType({0, 0}, CellType::jelly_bear));
}

}  // namespace
}  // namespace Zorvik

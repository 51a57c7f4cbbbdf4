/*
 * Checks the effects that run over a resting board: grid shakes, highlights and distortion waves.
 * The shake tests start a shake through GridShakeManager, let time pass, then ask which grids have
 * a shake and how far their pieces are from their places. A grid holds one shake at a time, so
 * much of this is about which shake wins and whether the piece comes back to rest. Highlights and
 * distortion waves are timed in the same way, through their own shared instances.
 */
#include "engine/render/Camera.h"
#include "match3/board/EliminateSetup.h"
#include "match3/board/Grid.h"
#include "match3/board/MoveGridData.h"
#include "match3/props/effects/DistortEffectManager.h"
#include "match3/props/effects/DistortPostEffect.h"
#include "match3/props/effects/GridHighLightPool.h"
#include "match3/props/effects/GridShakeManager.h"
#include "match3/rules/falling/FallDownManager.h"
#include "support/game/LevelTest.h"

namespace Zorvik {
namespace {

constexpr GridPosition kCentre{2, 2};

// Lists the grids that have a shake now, in the board's order, which is why callers compare
// without regard to order.
std::vector<GridPosition> Shaken() {
  std::vector<GridPosition> shaken;
  for (const Ref<Grid>& grid : Managers::board->AllGrids()) {
    if (Managers::gridShakeManager->ShakeOf(grid->gridPosition)) shaken.push_back(grid->gridPosition);
  }
  return shaken;
}

std::vector<GridPosition> Everywhere() {
  std::vector<GridPosition> all;
  for (const Ref<Grid>& grid : Managers::board->AllGrids()) all.push_back(grid->gridPosition);
  return all;
}

// How far a piece is from the middle of its grid, 0 at rest. The grid must hold a piece, as
// moveGrid is not checked.
float Offset(GridPosition pos) {
  const Grid& grid = *Managers::board->GetGrid(pos);
  return glm::distance(grid.moveGrid->transform->Position(), grid.transform->Position());
}

class BoardEffectsTest : public LevelTest {
protected:
  void SetUp() override {
    // Each row is the one above shifted by one, so no line holds two equal neighbours and nothing
    // matches by itself. B, the special piece, sits at kCentre.
    Start(Sketch{.rows = {"0 1 2 3 4", "1 2 3 4 0", "2 3 B 0 1", "3 4 0 1 2", "4 0 1 2 3"}});
    Step();
  }
};

TEST_F(BoardEffectsTest, ANormalShakeKnocksTheSidesOutAndLetsThemBack) {
  Managers::gridShakeManager->StartNormalShake(kCentre);
  // The four sides are shaken, but neither the centre nor the diagonals.
  EXPECT_THAT(Shaken(), testing::UnorderedElementsAre(GridPosition{1, 2}, GridPosition{3, 2}, GridPosition{2, 1},
                                                      GridPosition{2, 3}));
  Wait(0.1f);
  EXPECT_GT(Offset({3, 2}), 0.05f);
  // Grid {3, 2} is one row above the centre, so away from it means a positive y.
  const Vec3 away = Managers::board->GetGrid(3, 2)->moveGrid->transform->Position() -
                    Managers::board->GetGrid(3, 2)->transform->Position();
  EXPECT_GT(away.y, 0) << "pushed away from the centre";
  Wait(1.2f);
  EXPECT_THAT(Shaken(), testing::IsEmpty());
  EXPECT_FLOAT_EQ(Offset({3, 2}), 0);
}

TEST_F(BoardEffectsTest, ABombsWaveSparesSpecialPiecesAndTellsItsSubscribers) {
  std::vector<GridPosition> told;
  Managers::gridShakeManager->SubscribeGridShakeCallBack(Managers::Level(),
                                                         [&](Grid& grid) { told.push_back(grid.gridPosition); });
  Managers::gridShakeManager->StartRoundShake({0, 0}, Everywhere(), ShakeSource::Bomb_Single);
  // Long enough for the wave to get to the centre: the same wave reaches {2, 3}, which is farther
  // off, within 0.2 s in a test below. The missing shake is therefore due to the special piece.
  Wait(0.3f);
  EXPECT_EQ(Managers::gridShakeManager->ShakeOf(kCentre), nullptr);
  EXPECT_NE(Managers::gridShakeManager->ShakeOf({0, 1}), nullptr);
  EXPECT_THAT(told, testing::Contains(GridPosition{0, 1}));
  EXPECT_THAT(told, testing::Not(testing::Contains(kCentre)));
}

TEST_F(BoardEffectsTest, ANewShakeOfAGridReplacesTheOld) {
  Managers::gridShakeManager->StartNormalShake(kCentre);
  Wait(0.5f);
  ASSERT_TRUE(Managers::gridShakeManager->ShakeOf({2, 3})->IsArriveMax);
  // {2, 3} is a side of {2, 4} as well as of kCentre. Its shake was past the peak, and IsArriveMax
  // being false again shows that a new one took its place.
  Managers::gridShakeManager->StartNormalShake({2, 4});
  EXPECT_FALSE(Managers::gridShakeManager->ShakeOf({2, 3})->IsArriveMax);
  Managers::gridShakeManager->CancelGridShake({2, 3});
  EXPECT_EQ(Managers::gridShakeManager->ShakeOf({2, 3}), nullptr);
}

TEST_F(BoardEffectsTest, ATwoSameColourWaveRunsWhileFallingIsOffAndFirstClearsEveryShake) {
  GridShakeManager& shakes = *Managers::gridShakeManager;
  // Started while falling is still on, so there is an old shake for the later wave to drop.
  shakes.StartNormalShake({0, 0});
  ASSERT_NE(shakes.ShakeOf({1, 0}), nullptr);
  Managers::fallManager->SetFallable(false);
  shakes.StartNormalShake(kCentre);
  // Both calls are made with falling off and must be ignored; otherwise {1, 2}, a side of the
  // centre, would have a shake.
  shakes.StartRoundShake(kCentre, Everywhere(), ShakeSource::Bomb_Single);
  EXPECT_EQ(shakes.ShakeOf({1, 2}), nullptr) << "only the two-same-colour wave runs while falling is off";

  std::vector<GridPosition> told;
  shakes.SubscribeGridShakeCallBack(Managers::Level(), [&](Grid& grid) { told.push_back(grid.gridPosition); });
  shakes.StartRoundShake(kCentre, Everywhere(), ShakeSource::Same_Double);
  EXPECT_EQ(shakes.ShakeOf({1, 0}), nullptr) << "the old shakes are dropped";
  ASSERT_NE(shakes.ShakeOf(kCentre), nullptr) << "its special piece is shaken too";
  // The wave begins in this grid, so there is no direction to push its piece in.
  EXPECT_EQ(shakes.ShakeOf(kCentre)->NorDir, Vec3(0));
  Wait(0.5f);
  EXPECT_FLOAT_EQ(Offset(kCentre), 0) << "a shake without a direction does not move";
  EXPECT_THAT(told, testing::Contains(kCentre));
  EXPECT_EQ(shakes.ShakeCount(), 25) << "the wave has reached every grid";
}

// A subscriber hits cells, and a special piece that it sets off shakes grids that the wave shakes already.
TEST_F(BoardEffectsTest, AShakeStartedByASubscriberReplacesTheWavesAndEveryPieceComesToRest) {
  GridShakeManager& shakes = *Managers::gridShakeManager;
  bool hasFired = false;
  shakes.SubscribeGridShakeCallBack(Managers::Level(), [&](Grid& grid) {
    // The position is tested first, so hasFired is set only when the wave gets to {2, 3}, and a
    // later report of that grid does nothing.
    if (grid.gridPosition != GridPosition{2, 3} || std::exchange(hasFired, true)) return;
    // Runs inside the wave's own callback and replaces the shake of {2, 3}, the very grid being
    // reported.
    shakes.StartNormalShake(kCentre);
  });
  shakes.StartRoundShake({0, 0}, Everywhere(), ShakeSource::Bomb_Single);
  Wait(0.2f);
  ASSERT_TRUE(hasFired);
  EXPECT_NE(shakes.ShakeOf({1, 2}), nullptr) << "the newer shake goes on";
  Wait(2);
  EXPECT_THAT(Shaken(), testing::IsEmpty());
  // A replaced shake must not leave its offset behind: the piece has to end exactly on its grid.
  for (const GridPosition pos : Everywhere()) EXPECT_FLOAT_EQ(Offset(pos), 0) << fmt::format("{}", pos);
}

TEST_F(BoardEffectsTest, AHighlightFadesOverASecondAndStartsAgainWhenShownAgain) {
  GridHighLightPool& pool = GridHighLightPool::Instance();
  ASSERT_TRUE(pool.SpawnAndShow({1, 1}));
  EXPECT_FALSE(pool.SpawnAndShow({9, 9})) << "off the board";
  Wait(0.5f);
  const float halfway = pool.ShownAt({1, 1})->CurrentAlpha();
  EXPECT_LT(halfway, 0.3f);
  pool.SpawnAndShow({1, 1});
  Wait(0.6f);
  ASSERT_TRUE(pool.ShownAt({1, 1})) << "1.1 s after the first show, 0.6 s after the second";
  // Now 1.1 s after the second show, past the one second that a highlight lasts.
  Wait(0.5f);
  EXPECT_FALSE(pool.ShownAt({1, 1}));

  // All 25 grids are lit together, so the pool has to grow to at least one highlight for each.
  for (const GridPosition pos : Everywhere()) pool.SpawnAndShow(pos);
  EXPECT_GE(pool.PooledCount(), 25);
}

class DistortionTest : public BoardEffectsTest {
protected:
  void SetUp() override {
    // Set before the base SetUp starts the level. The tests below count on a queue of four waves.
    EliminateSetup::Instance().SetDeviceLevel(DevicePerformanceLevel::Low);
    BoardEffectsTest::SetUp();
  }
  static DistortEffectManager& Waves() { return DistortEffectManager::Instance(); }
  // Needs the effect to exist, which the first test asserts before using it.
  static DistortPostEffect& Pass() { return *Waves().DistortEffect(); }
};

TEST_F(DistortionTest, AFullQueueTakesOverItsOldestWaveAndThePassEndsWithTheLast) {
  ASSERT_TRUE(Waves().DistortEffect());
  EXPECT_EQ(Pass().MaxDistortCount(), 4);
  EXPECT_FALSE(Pass().IsEnabled());
  // Five waves for four places: the fifth takes over the oldest, so the counts stay at 4.
  for (int i = 0; i < 5; ++i) Waves().PlayDistortEffect(Vec3(0), DistortType::Bomb, 0.7f);
  EXPECT_TRUE(Pass().IsEnabled());
  EXPECT_EQ(Pass().WaveCount(), 4);
  EXPECT_EQ(Waves().RunningCount(), 4);
  Wait(0.8f);
  EXPECT_EQ(Waves().RunningCount(), 0);
  EXPECT_FALSE(Pass().IsEnabled());
}

TEST_F(DistortionTest, ALanternPairsWaveAtTheHeadOfAFullQueueIsNeverPushedOut) {
  // Lasts 3 s, far longer than the others, so it can be told apart by time alone.
  Waves().PlayDistortEffect(Vec3(0), DistortType::Same_Same, 3);
  for (int i = 0; i < 3; ++i) Waves().PlayDistortEffect(Vec3(0), DistortType::Bomb, 0.7f);
  Waves().PlayDistortEffect(Vec3(0), DistortType::Bomb_Bomb, 0.8f);
  EXPECT_EQ(Waves().RunningCount(), 4);
  Wait(1);
  // The other waves last 0.8 s at most. Had the first one been pushed out, none would be left
  // after 1 s and the pass would be off.
  EXPECT_EQ(Waves().RunningCount(), 1);
  EXPECT_TRUE(Pass().IsEnabled());
}

}  // namespace
}  // namespace Zorvik

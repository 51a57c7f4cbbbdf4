/*
 * Exercises single grids on small boards: how locks start, drop hits and end, how the layer that
 * carries a piece moves between grids, what covers a piece, and which walls stop a diagonal. Locks
 * and movements run on game time, so a test sets them up, waits and then looks. A lock can end by
 * a delayed release, by the hit or wave that set it, or by a safety release that steps in when
 * nothing else has.
 */
#include "match3/board/CellInfos.h"
#include "match3/board/MatchGlobalConfig.h"
#include "match3/board/WallManager.h"
#include "match3/cells/Cell.h"
#include "support/engine/EngineTest.h"
#include "support/game/LevelTest.h"

namespace Zorvik {
namespace {

using GridTest = LevelTest;
using testing::ElementsAre;

TEST_F(GridTest, LocksEndByThemselves) {
  Build(Sketch{.rows = {"0 1 2"}});
  for (const auto& grid : Managers::board->AllGrids()) grid->SetLockType(LockReasonType::swapping);
  Wait(3);
  // Counted from the first locks, this is second 3 and the checks fall at 4.1, 5.1 and 8.1. Grid 0
  // only repeats its reason, so its old safety release still runs and has ended the lock by 5.1.
  // Grid 1 gets a new reason, which starts the time again: it is still locked after 2.1 seconds
  // and free after 5.1.
  At(0, 0).SetLockType(LockReasonType::swapping);
  At(0, 1).SetLockType(LockReasonType::eliminating);
  // The release is due in one second, and the lock set right after it doesn't cancel it.
  At(0, 2).SetLockTypeNone(LockReasonType::prop_range, 1);
  At(0, 2).SetLockType(LockReasonType::generate_cell);

  Wait(1.1f);
  EXPECT_FALSE(At(0, 2).IsLocked()) << "a delayed release ends the newer lock too";
  Wait(1);
  EXPECT_FALSE(At(0, 0).IsLocked()) << "the same reason again does not restart the safety release";
  EXPECT_TRUE(At(0, 1).IsLocked());
  Wait(3);
  EXPECT_FALSE(At(0, 1).IsLocked());
}

TEST_F(GridTest, ALockDropsHitsUnlessTheyAreForced) {
  Build(Sketch{.rows = {"0 1 ."}});
  const EliminateReason hit{.reasonType = EliminateReasonType::line};
  At(0, 0).SetLockType(LockReasonType::prop_range);
  At(0, 1).SetLockType(LockReasonType::prop_range);
  // The lock drops this hit, so the 0 is still there at the end. The forced one gets through and
  // clears the 1.
  At(0, 0).BeTriggered(hit);
  At(0, 1).BeTriggered(hit, true);
  // An empty grid has nothing to clear, but the hit still locks it for a while.
  At(0, 2).BeTriggered(hit);
  EXPECT_EQ(At(0, 2).GetLockType(), LockReasonType::eliminating);

  Wait(1);
  EXPECT_THAT(Rows(), ElementsAre("0.."));
  EXPECT_FALSE(At(0, 2).IsLocked());
}

TEST_F(GridTest, ADeadCellLetsGoOfTheLockOfAHit) {
  Build(Sketch{.rows = {"0 wizard 1 wizard"}});
  const EliminateReason hit{.reasonType = EliminateReasonType::bomb};
  At(0, 1).SetLockType(LockReasonType::prop_range);
  At(0, 1).BeTriggered(hit, true);
  At(0, 3).BeTriggered(hit);
  // The forced hit doesn't open the lock at once; it goes as the dead cell is cleared.
  EXPECT_TRUE(At(0, 1).IsLocked());
  EXPECT_FALSE(At(0, 3).IsLocked()) << "a hit on its own locks nothing";
  Wait(1);
  EXPECT_FALSE(At(0, 1).IsLocked());
  EXPECT_THAT(Rows(), ElementsAre("0.1."));
}

// The double colour bomb locks the whole board and lets go as its wave passes, which never reaches a dead cell.
TEST_F(GridTest, ADoubleColourBombLocksNoDeadCell) {
  Sketch sketch = NineByNine({{{4, 3}, 'S'}, {{4, 4}, 'S'}});
  // Cuts each row after its last space and puts a wizard there, which makes the last column dead.
  // A row that ended in a space would get a tenth cell instead.
  for (std::string& row : sketch.rows) row = row.substr(0, row.rfind(' ') + 1) + "wizard";
  Start(sketch);
  const Taken taken = Listen([&] { Swap({4, 3}, {4, 4}); }, 3);
  EXPECT_TRUE(taken.goals.contains(GoalType::tool_same_same));
  WaitForRest();
  for (const auto& grid : Managers::board->AllGrids()) {
    // LostLock tells which lock the safety release had to end. None means that whoever set the
    // locks also let go of them.
    EXPECT_EQ(grid->LostLock(), LockReasonType::none)
        << fmt::format("{} waited for the safety release", grid->gridPosition);
  }
}

TEST_F(GridTest, SwappedLayersChangePlaces) {
  Build(Sketch{.rows = {"0 1"}});
  // Holds on to the layer itself, because the grid's moveGrid will name another one after the
  // exchange.
  const Ref<MoveGridData> dragged = At(0, 0).moveGrid;
  int arrivals = 0;
  At(0, 0).SwapTo({0, 1}, [&] { ++arrivals; });
  At(0, 1).SwapBy({0, 0}, [&] { ++arrivals; });
  Wait(Tuning().SwapTime + 0.1f);

  EXPECT_EQ(arrivals, 2);
  EXPECT_EQ(dragged->transform->Parent(), At(0, 1).transform.Get());
  EXPECT_THAT(dragged->transform->Position(), IsNear(At(0, 1).transform->Position()));
  EXPECT_THAT(dragged->transform->LocalScale(), IsNear(Vec3(1)));
  EXPECT_EQ(dragged->middleCell->gridPos, (GridPosition{0, 1}));
  // The dragged piece is drawn one order higher, so that it passes over the other.
  EXPECT_EQ(dragged->middleCell->skin->Order(), dragged->middleCell->info.ScreenOrderLayer + 1);

  // No match: both go back, and the dragged piece is drawn at its own order again.
  Managers::board->ExchangeMoveGridData({0, 0}, {0, 1});
  // After the exchange the dragged layer belongs to (0, 1), so the way back starts from there.
  At(0, 1).moveGrid->SwapToBack({0, 0}, [&] { ++arrivals; });
  At(0, 0).moveGrid->SwapByBack({0, 1}, [&] { ++arrivals; });
  Wait(Tuning().SwapTime + 0.1f);
  EXPECT_EQ(arrivals, 4);
  EXPECT_EQ(dragged->transform->Parent(), At(0, 0).transform.Get());
  EXPECT_EQ(dragged->middleCell->gridPos, (GridPosition{0, 0}));
  EXPECT_EQ(dragged->middleCell->skin->Order(), dragged->middleCell->info.ScreenOrderLayer);
}

TEST_F(GridTest, TheOutermostTopObstacleComesFirstAndAnEmptyLayerNeverMoves) {
  Build(Sketch{.rows = {"1 . 2"}, .screen = "[lock]1,0,0[lock][covering]0,0,1,1,2,3[covering]"});
  const MoveGridData& covered = *At(0, 0).moveGrid;
  // The checks below index both entries, so a wrong size has to stop the test here.
  ASSERT_EQ(covered.topObstacles.size(), 2u);
  EXPECT_EQ(covered.topObstacles[0]->Type(), CellType::covering);
  EXPECT_EQ(covered.topObstacles[1]->Type(), CellType::lock_chain);
  EXPECT_FALSE(covered.IsSwapable() || covered.IsMoveable());
  // The colour of the piece can be read through both obstacles, although it can't be moved.
  EXPECT_EQ(covered.GetColorType(), ColorType::color1);

  // Gives the empty grid a layer, so that there is one to ask although it carries no piece.
  At(0, 1).EnsureMoveGrid();
  const MoveGridData& empty = *At(0, 1).moveGrid;
  EXPECT_FALSE(empty.IsSwapable() || empty.IsMoveable());
  EXPECT_EQ(empty.GetColorType(), ColorType::none);
  EXPECT_TRUE(At(0, 2).moveGrid->IsSwapable() && At(0, 2).moveGrid->IsMoveable());
}

TEST_F(GridTest, ALayerRemovedInFlightStaysInItsPoolAndStillReports) {
  Build(Sketch{.rows = {"0 1"}});
  const Ref<MoveGridData> layer = At(0, 0).moveGrid;
  bool hasReported = false;
  layer->MoveTo({0, 1}, [&] { hasReported = true; });
  // Three frames leave the layer on its way when it is removed. The callback still has to come, or
  // whoever counts arrivals would wait for it without end.
  Step(3);
  At(0, 0).DespawnMoveGrid();
  Wait(1);
  EXPECT_TRUE(hasReported);
  EXPECT_FALSE(layer->transform->IsUnder(*Managers::board->AllBoardObj));
}

TEST_F(GridTest, WallsAtACornerBlockADiagonalOnlyInALineOrAroundItsEnds) {
  Build(Sketch{.rows = {"0 1", "2 3"}});
  // The four edges that meet in the middle.
  const std::pair<GridPosition, GridPosition> kEdges[] = {
      {{0, 0}, {0, 1}}, {{1, 0}, {1, 1}}, {{0, 0}, {1, 0}}, {{1, 1}, {0, 1}}};
  // One bit for each entry of kEdges, in the same order and named by the side of the corner on
  // which the wall lies.
  enum { kBelow = 1, kAbove = 2, kLeft = 4, kRight = 8 };

  for (int set = 0; set < 16; ++set) {
    // A new manager for each set, so no wall is left over from the one before.
    WallManager walls;
    for (int edge = 0; edge < 4; ++edge) {
      if (set >> edge & 1) walls.AddWall(kEdges[edge].first, kEdges[edge].second);
    }
    const bool isLine = set == (kBelow | kAbove) || set == (kLeft | kRight);
    // From (0, 0) to (1, 1). Besides a straight line through the corner, it is stopped by the two
    // walls around (0, 0) or the two around (1, 1). Set 5, below and left, closes this diagonal
    // and leaves the other open.
    const bool risingRight = !isLine && set != (kBelow | kLeft) && set != (kAbove | kRight);
    const bool risingLeft = !isLine && set != (kBelow | kRight) && set != (kAbove | kLeft);
    // Both directions of a diagonal have to agree. The step from (0, 1) to (0, 0) crosses one
    // edge, so the bit for below decides it alone.
    EXPECT_THAT(
        (std::array{walls.CanMove({0, 0}, {1, 1}), walls.CanMove({1, 1}, {0, 0}), walls.CanMove({0, 1}, {1, 0}),
                    walls.CanMove({1, 0}, {0, 1}), walls.CanMove({0, 1}, {0, 0}), walls.CanMove({0, 0}, {0, -1})}),
        ElementsAre(risingRight, risingRight, risingLeft, risingLeft, !(set & kBelow), set == 0))
        << set;
  }
}

}  // namespace
}  // namespace Zorvik

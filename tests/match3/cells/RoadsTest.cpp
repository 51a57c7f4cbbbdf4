/*
 * Runs conveyor roads on small boards. Each test calls TurnEndDo on a road itself, then reads the
 * rows, the grid locks and whether input is allowed. Pieces change grids in the data at once,
 * while their transforms take ConveryMoveTime to slide over, so checks of arrival first wait a
 * little longer than that.
 */
#include "match3/board/MatchGlobalConfig.h"
#include "match3/cells/ObstaclesTest.h"
#include "match3/props/input/CellInputManager.h"
#include "match3/rules/turn/StepManager.h"
#include "support/engine/EngineTest.h"

namespace Zorvik {
namespace {

using enum EliminateReasonType;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(ObstaclesTest, RoadMovesEverythingTowardItsHeadAndTheHeadsToItsTail) {
  // Its middle piece, once moved, completes a column.
  Open({.rows = {"2 1 3", "3 1 2", "1 3 1"}, .screen = "[road]0,0,0,1,0,2[road]"}, true);
  Wait(0.5f);
  const int moves = Managers::stepManager->LeftSteps();
  const Ref<ConveyorCtrl> road = Sole<ConveyorCtrl>();
  ASSERT_TRUE(road);
  road->TurnEndDo();
  // Row 0 is the lowest, so it is the last string. Its 1 3 1 shifts one grid toward the head and
  // the head's piece goes to the tail, giving 311; column 1 then holds three 1s.
  EXPECT_EQ(Rows()[2], "311");
  EXPECT_FALSE(road->TurnEndDoComplete || Managers::cellInputManager->AllowOperation());
  EXPECT_EQ(At(0, 1).GetLockType(), LockReasonType::road_moving);

  Wait(Tuning().ConveryMoveTime + 0.15f);
  EXPECT_TRUE(road->TurnEndDoComplete && Managers::cellInputManager->AllowOperation());
  Wait(1);
  EXPECT_GE(std::ranges::count(reports, "normal"), 3);
  // Neither the shift nor the match it makes is paid for with a move.
  EXPECT_EQ(Managers::stepManager->LeftSteps(), moves);
}

TEST_F(ObstaclesTest, RoadStaysStillWhenSomethingOnItCannotMoveOrNoMoveIsLeft) {
  Open({.rows = {"1 stone_1 2"}, .screen = "[road]0,0,0,1,0,2[road]"});
  Sole<ConveyorCtrl>()->TurnEndDo();
  EXPECT_EQ(Rows()[0], "1#2");
  EXPECT_TRUE(Sole<ConveyorCtrl>()->TurnEndDoComplete);

  Open({.rows = {"1 . 2"}, .screen = "[road]0,0,0,1,0,2[road]"});
  // Takes away exactly the moves that are left, so the road stays still though nothing on it is
  // stuck.
  Managers::stepManager->SetChangeStep(-Managers::stepManager->LeftSteps());
  Sole<ConveyorCtrl>()->TurnEndDo();
  EXPECT_EQ(Rows()[0], "1.2");

  // A road of one grid has nowhere to move its piece: it must be complete at once and leave no
  // lock.
  Open({.rows = {"1 2 3"}, .screen = "[road]0,1[road]"});
  Sole<ConveyorCtrl>()->TurnEndDo();
  EXPECT_TRUE(Sole<ConveyorCtrl>()->TurnEndDoComplete);
  EXPECT_EQ(At(0, 1).GetLockType(), LockReasonType::none);
}

TEST_F(ObstaclesTest, OpenRoadFeedsItsTailFromBeyondItAndALoopFromItsHead) {
  // Head first: a piece, an empty grid, a piece.
  Open({.rows = {"1 . 2"}, .screen = "[road]0,0,0,1,0,2[road]"});
  const Ref<MoveGridData> head = At(0, 0).moveGrid;
  ASSERT_TRUE(head);
  // One grid step past the tail: with the last two grids at x 1 and 2, this is 2 * 2 - 1 = 3. The
  // old head jumps there, then slides in to the tail.
  const Vec3 beyondTail = 2.0f * At(0, 2).transform->Position() - At(0, 1).transform->Position();
  Sole<ConveyorCtrl>()->TurnEndDo();
  EXPECT_EQ(Rows()[0], ".21");
  EXPECT_THAT(head->transform->Position(), IsNear(beyondTail));
  Wait(Tuning().ConveryMoveTime + 0.15f);
  EXPECT_THAT(head->transform->Position(), IsNear(At(0, 2).transform->Position()));
  EXPECT_EQ(head->middleCell->gridPos, (GridPosition{0, 2}));

  // Around a square, the tail is beside the head.
  Open({.rows = {"1 2", "3 4"}, .screen = "[road]0,0,0,1,1,1,1,0[road]"});
  const Ref<MoveGridData> loopHead = At(0, 0).moveGrid;
  const Vec3 start = loopHead->transform->Position();
  // Along the road the pieces read 3 4 2 1 and become 4 2 1 3. The head's piece needs no jump
  // here, so its slide begins where it stood.
  Sole<ConveyorCtrl>()->TurnEndDo();
  EXPECT_THAT(Rows(), ElementsAre("31", "42"));
  EXPECT_THAT(loopHead->transform->Position(), IsNear(start));
}

TEST_F(ObstaclesTest, TwoRoadsGiveTheBoardBackOnlyOnceBothHaveArrived) {
  Open({.rows = {"1 2 3", "3 1 2"}, .screen = "[road]0,0,0,1,0,2\n1,0,1,1,1,2[road]"});
  const auto& roads = Managers::specialCtrlManager->ConveyorCtrls();
  ASSERT_EQ(roads.size(), 2u);
  roads[0]->TurnEndDo();
  // Puts the second road 0.2 s behind, so there is a moment when just one has arrived.
  Wait(0.2f);
  roads[1]->TurnEndDo();
  Wait(Tuning().ConveryMoveTime);
  // The first has arrived and found the second on its way.
  EXPECT_TRUE(roads[0]->TurnEndDoComplete);
  EXPECT_FALSE(roads[1]->TurnEndDoComplete || Managers::cellInputManager->AllowOperation());
  EXPECT_EQ(At(0, 0).GetLockType(), LockReasonType::road_moving);
  Wait(0.3f);
  EXPECT_TRUE(roads[1]->TurnEndDoComplete && Managers::cellInputManager->AllowOperation());
  EXPECT_EQ(At(0, 0).GetLockType(), LockReasonType::none);
  EXPECT_EQ(At(1, 2).GetLockType(), LockReasonType::none);
}

}  // namespace
}  // namespace Zorvik

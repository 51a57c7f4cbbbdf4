#include <gmock/gmock.h>

#include "engine/platform/Input.h"
#include "match3/board/Grid.h"
#include "match3/props/input/CellInputManager.h"
#include "match3/rules/turn/StepManager.h"
#include "support/game/LevelTest.h"

namespace Zorvik {
namespace {

/// A single click is taken once no second press has come in this time.
constexpr float kSingleClickWait = 0.2f;

class BoardInputTest : public LevelTest {
protected:
  static CellInputManager& Input() { return *Managers::cellInputManager; }
  static Vec2 PointOf(GridPosition pos) { return Drive::Boards::PointOf(pos); }
};

// Column pieces in two corners, each closed in by holes, so that neither can be moved.
TEST_F(BoardInputTest, BoxedInPiecesFireOnOneTapButNotTwoWithinAThirdOfASecond) {
  struct Case {
    float apart;
    bool secondFires;
  };
  const GridPosition first{0, 0}, second{0, 8};
  for (const Case test : {Case{0.3f, false}, Case{0.4f, true}}) {
    SCOPED_TRACE(test.apart);
    Start(NineByNine({{first, '|'}, {{0, 1}, 'x'}, {{1, 0}, 'x'}, {second, '|'}, {{0, 7}, 'x'}, {{1, 8}, 'x'}}));
    const int moves = Managers::stepManager->LeftSteps();
    TapCell(first);
    Wait(test.apart - 2 * Drive::Driver::kFrame);
    TapCell(second);
    Wait(2 * kSingleClickWait);
    EXPECT_EQ(Managers::stepManager->LeftSteps(), moves - (test.secondFires ? 2 : 1));
    WaitForRest();
    EXPECT_FALSE(At(first.row, first.column).HasProp());
    EXPECT_EQ(At(second.row, second.column).HasProp(), !test.secondFires);
  }
}

TEST_F(BoardInputTest, AWanderingPressSwapsOnceWithTheFirstSideNeighbourItEnters) {
  const GridPosition pressed{4, 4}, right{4, 5}, above{5, 4};
  // A bomb far off, so that the board is never dead and shuffled, which stops the input for a while.
  Start(NineByNine({{{0, 0}, 'B'}}));
  const Vec2 centre = PointOf(pressed);
  InputFeed::Press(centre);
  Step();
  // More than 20 pixels off, but still over the pressed grid, past the time of a click.
  InputFeed::Move(centre + Vec2(21, 0));
  Wait(2 * kSingleClickWait);
  EXPECT_EQ(Input().Selected(), GridPosition::none) << "a drag outranks the click";
  EXPECT_FALSE(At(pressed.row, pressed.column).IsLocked());

  InputFeed::Move(PointOf(right));
  Step(2);
  EXPECT_EQ(At(pressed.row, pressed.column).GetLockType(), LockReasonType::swapping);
  EXPECT_EQ(At(right.row, right.column).GetLockType(), LockReasonType::swapping);
  WaitForRest();

  ASSERT_TRUE(Input().AllowOperation());
  InputFeed::Move(PointOf(pressed));
  Step(2);
  InputFeed::Move(PointOf(above));
  Step(2);
  EXPECT_FALSE(At(above.row, above.column).IsLocked()) << "one press swaps once";
  InputFeed::Release();
  Step();
}

}  // namespace
}  // namespace Zorvik

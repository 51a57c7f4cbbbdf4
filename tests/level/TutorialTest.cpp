#include <algorithm>
#include <set>

#include "engine/base/Diagnostics.h"
#include "level/EliminateManager.h"
#include "level/tutorial/UIGuide.h"
#include "match3/board/Managers.h"
#include "match3/props/input/CellInputManager.h"
#include "match3/rules/turn/StepManager.h"
#include "support/game/GameTest.h"
#include "ui/window/UIManager.h"

namespace Zorvik {
namespace {

using Match3Core::GuideType;

/// The reader and the book's pictures, which a first launch asks for, come with the story's windows.
const std::set<std::string> kAbsentNeighbours = {"template StoryView", "Data poster_1001_1"};

/// The first level teaches a swap of (5, 4) with (4, 4), then asks for a press on any piece.
class TutorialTest : public Drive::GameTest {
protected:
  void SetUp() override { Run("level 1"); }
  void TearDown() override {
    const auto& missing = Diagnostics::Missing();
    if (std::ranges::all_of(missing, [](const std::string& name) { return kAbsentNeighbours.contains(name); })) {
      Game().AcceptMissing();
    }
    GameTest::TearDown();
  }

  static const Match3Core::HelpStep* OpenStep() {
    const auto guide = UIManager::Instance().GetWindow<UI::UIGuide>("UIGuide");
    return guide && UIManager::Instance().IsShowWindow("UIGuide") ? guide->OpenStep() : nullptr;
  }
  static GuideType OpenKind() { return OpenStep() ? OpenStep()->gt : GuideType::None; }
  static bool BoardTakesInput() { return Managers::cellInputManager->AllowOperation(); }
  static int MovesLeft() { return Managers::stepManager->LeftSteps(); }
};

TEST_F(TutorialTest, OnlyTheTaughtSwapGoesOnAndItWorksEitherWay) {
  ASSERT_TRUE(OpenStep());
  EXPECT_EQ(OpenKind(), GuideType::Drag);
  EXPECT_FALSE(BoardTakesInput()) << "only the overlay listens while a step is open";

  // A control cell onto a third cell, and two cells that are no neighbours, do nothing.
  Run("swap 5 4 5 5\nwait 1");
  Run("swap 4 2 4 4\nwait 1");
  EXPECT_EQ(OpenKind(), GuideType::Drag);
  EXPECT_EQ(MovesLeft(), 25);

  // From the lower cell up: the opposite of the hand's way.
  Run("swap 4 4 5 4\nwait 0.2");
  ASSERT_TRUE(OpenStep());
  EXPECT_EQ(OpenKind(), GuideType::None);
  EXPECT_FALSE(BoardTakesInput()) << "the next step switches the board off again";
  Run("until rest");
  EXPECT_EQ(MovesLeft(), 24);
}

TEST_F(TutorialTest, APressOnAnyPieceEndsTheLastStepAndGivesTheBoardBack) {
  Run("swap 5 4 4 4\nuntil rest");
  ASSERT_EQ(OpenKind(), GuideType::None);
  Run("tap-cell 1 7\nwait 0.5");
  EXPECT_FALSE(OpenStep());
  EXPECT_FALSE(UIManager::Instance().IsShowWindow("UIGuide"));
  EXPECT_TRUE(BoardTakesInput());
  EXPECT_FALSE(EliminateManager::Instance().NeedProceedGuide()) << "not again in this play of the level";
  EXPECT_EQ(Run("play").Find("result")->AsString(), "won");
}

}  // namespace
}  // namespace Zorvik

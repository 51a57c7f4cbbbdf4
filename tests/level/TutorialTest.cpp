/*
 * Plays tutorials through the real windows and checks two things at every turn: which step the
 * guide has open, and whether the board takes input. While a step is open the overlay listens in
 * the board's place, lets through the gesture the step teaches and then opens the next one.
 * TutorialTest starts from the first level's own lesson; BoosterLessonTest enters other levels,
 * some with a lesson text put together here. A supplied level must be in place before the "level"
 * command reads it.
 */
#include <algorithm>
#include <set>

#include "economy/items/ItemManager.h"
#include "engine/assets/Resources.h"
#include "engine/base/Diagnostics.h"
#include "engine/ui/canvas/CanvasGroup.h"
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

/// The first level's board with a booster lesson: arm the hammer, fire it at (4, 4), then a text.
constexpr std::string_view kBoosterLesson = R"([help]
[stagecount]3[stagecount]
[stage1][type]4[type][area]0[area][picpos]-4[picpos][text]Tap the hammer.[text][point]0[point][stage1]
[stage2][type]1[type][area]4,4[area][picpos]-4[picpos][text]Tap the leaf.[text][point]4,4[point][stage2]
[stage3][type]0[type][area]0,0[area][picpos]-4[picpos][text]Play on.[text][point]0,0[point][stage3]
[help])";

/// The first level teaches a swap of (5, 4) with (4, 4), then asks for a press on any piece.
class TutorialTest : public Drive::GameTest {
protected:
  void SetUp() override { Run("level 1"); }
  void TearDown() override {
    const auto& missing = Diagnostics::Missing();
    // An empty list is accepted as well; a single unlisted name leaves the whole list unaccepted
    // for the base class.
    if (std::ranges::all_of(missing, [](const std::string& name) { return kAbsentNeighbours.contains(name); })) {
      Game().AcceptMissing();
    }
    GameTest::TearDown();
  }

  // Gives null when the guide does not exist, when it is hidden, or when it has no step open. The
  // window is tested before it is used, so the order of the conditions matters.
  static const Match3Core::HelpStep* OpenStep() {
    const auto guide = UIManager::Instance().GetWindow<UI::UIGuide>("UIGuide");
    return guide && UIManager::Instance().IsShowWindow("UIGuide") ? guide->OpenStep() : nullptr;
  }
  // None has two meanings: no step is open, or the open step is a text that any press ends. Tests
  // that need to tell them apart ask OpenStep as well.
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
  // Both attempts must leave the same step open and the moves at 25, so neither the overlay nor
  // the board has acted on them.
  Run("swap 4 2 4 4\nwait 1");
  EXPECT_EQ(OpenKind(), GuideType::Drag);
  EXPECT_EQ(MovesLeft(), 25);

  // From the lower cell up: the opposite of the hand's way.
  Run("swap 4 4 5 4\nwait 0.2");
  ASSERT_TRUE(OpenStep());
  EXPECT_EQ(OpenKind(), GuideType::None);
  EXPECT_FALSE(BoardTakesInput()) << "the next step switches the board off again";
  // The move is counted once the board has come to rest: 25 - 1 = 24.
  Run("until rest");
  EXPECT_EQ(MovesLeft(), 24);
}

TEST_F(TutorialTest, AWindowOverTheLevelHidesTheLessonAndKeepsItsSwapUntilItCloses) {
  const auto guide = UIManager::Instance().GetWindow<UI::UIGuide>("UIGuide");
  // The lesson is hidden through its group's alpha, 0 or 1, while its step stays open underneath.
  const auto dim = [&guide] { return guide->GetNode().Get<CanvasGroup>()->Alpha(); };
  Run("tap UILevelPanel SettingBtn\nwait 0.5");
  EXPECT_EQ(dim(), 0) << "nor over the settings drawer";
  Run("tap UILevelPanel QuitBtn\nuntil window UIGameOver\nwait 0.5");
  EXPECT_EQ(dim(), 0) << "the lesson's hand and text are not drawn over the quit question";

  // The taught swap, made under the window, is the window's and not the lesson's.
  Run("swap 5 4 4 4\nwait 1");
  EXPECT_EQ(OpenKind(), GuideType::Drag);
  EXPECT_EQ(MovesLeft(), 25);

  // After the window closes, the very swap that did nothing before must work, which shows that the
  // step was kept and not restarted or skipped.
  Run("tap UIGameOver NoBtn\nuntil closed UIGameOver\nwait 0.5");
  EXPECT_EQ(dim(), 1);
  Run("swap 5 4 4 4\nuntil rest");
  EXPECT_EQ(OpenKind(), GuideType::None);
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
  // Winning by play proves that the board really works again, beyond the flag checked above.
  EXPECT_EQ(Run("play").Find("result")->AsString(), "won");
}

/// Plays a level of its own instead.
class BoosterLessonTest : public TutorialTest {
protected:
  // Left empty on purpose, so that level 1 and its lesson do not start before the test has
  // supplied and entered its own level.
  void SetUp() override {}
};

// The lesson's type numbers show up as kinds here: 4 opens as ClickMagicProp, 1 as ClickBorad and
// 0 as None.
TEST_F(BoosterLessonTest, TheFirstBoosterIsFreeAndItsShotGivesTheBoardBackForTheNextStep) {
  std::string text = *Resources::ReadText("Levels/MainMap/level_001_001");
  // Cuts from [help] to the end, so that the lesson appended below is the only one in the file.
  text.erase(text.find("[help]"));
  const std::string_view closed = "[magic_gaming]none[magic_gaming]";
  // Level 1 offers no boosters during play; without this there would be no hammer to arm in the
  // first step.
  text.replace(text.find(closed), closed.size(), "[magic_gaming]hammer,cross,glove[magic_gaming]");
  Resources::Supply("Levels/MainMap/level_001_009", text + std::string(kBoosterLesson));
  Run("level 9");
  ASSERT_EQ(OpenKind(), GuideType::ClickMagicProp);
  // The hammer is free because it is infinite for the lesson, not because one was added to the
  // stock.
  EXPECT_TRUE(ItemManager::Instance().IsInfinite(Item::Hammer));
  Run("tap-cell 4 4\nwait 0.5");
  EXPECT_EQ(OpenKind(), GuideType::ClickMagicProp) << "only arming a booster goes on";

  Run("tap UILevelPanel HammerProp\nwait 0.5");
  ASSERT_EQ(OpenKind(), GuideType::ClickBorad);
  Run("tap-cell 4 3\nwait 0.5");
  EXPECT_EQ(OpenKind(), GuideType::ClickBorad) << "not a control cell";
  Run("tap-cell 4 4\nwait 0.2");
  EXPECT_EQ(OpenKind(), GuideType::None);
  EXPECT_TRUE(BoardTakesInput()) << "a booster's shot gives the board back after the next step opens";
  Run("until rest");
  EXPECT_EQ(MovesLeft(), 25) << "a booster uses no move";
}

// Level 7 is entered directly here, without level 6 having been won, so the two hammers come with
// its start.
TEST_F(BoosterLessonTest, TheSeventhLevelGivesTwoHammersAndTeachesOneForFree) {
  Run("level 7");
  ASSERT_EQ(OpenKind(), GuideType::ClickMagicProp);
  Run("tap UILevelPanel HammerProp\nwait 0.5");
  ASSERT_EQ(OpenKind(), GuideType::ClickBorad);
  Run("tap-cell 4 4\nwait 0.5\nuntil rest");
  EXPECT_FALSE(UIManager::Instance().IsShowWindow("UIGuide"));
  EXPECT_TRUE(BoardTakesInput()) << "the steps have run out";
  EXPECT_EQ(ItemManager::Instance().GetItemCount(Item::Hammer), 2) << "the gift of two, and the lesson's was free";
}

TEST_F(BoosterLessonTest, WinningTheSixthLevelGivesTwoHammersOnceAndTheSeventhTeachesOneOfThemForFree) {
  Run("level 6");
  ASSERT_EQ(Run("play").Find("result")->AsString(), "won");
  EXPECT_EQ(ItemManager::Instance().GetItemCount(Item::Hammer), 2);
  // As after the first road to the levels, which leads through the ticket's tip.
  EliminateManager::Instance().HadShowUIStart = true;
  Run("until window UIReward\nwait 1\ntap UIReward ContinueBtn\nuntil window UIStart\nwait 0.5");
  Run("expect UIStart/LevelText \"Puzzle 7\"\ntap UIStart PlayBtn1\nuntil window UIReadyTarget");
  Run("until closed UIReadyTarget\nuntil window UIGuide\nwait 0.5");
  ASSERT_EQ(OpenKind(), GuideType::ClickMagicProp);
  // Level 6 gave the two on its win. A count of 4 here would mean that the start of level 7 had
  // given them a second time.
  EXPECT_EQ(ItemManager::Instance().GetItemCount(Item::Hammer), 2) << "the next level's start gives none again";
  Run("tap UILevelPanel HammerProp\nwait 0.5\ntap-cell 4 4\nwait 0.5\nuntil rest");
  EXPECT_FALSE(UIManager::Instance().IsShowWindow("UIGuide"));
  EXPECT_EQ(ItemManager::Instance().GetItemCount(Item::Hammer), 2);
}

/// A press on (4, 4), the first level's swap, then a swap with one control cell, which cannot be shown.
constexpr std::string_view kThreeSteps = R"([help]
[stagecount]3[stagecount]
[stage1][type]2[type][area]4,4[area][picpos]-4[picpos][text]Press twice.[text][point]4,4[point][stage1]
[stage2][type]3[type][area]4,2,4,3,4,4,5,4[area][picpos]-4[picpos][text]Slide.[text][point]5,4,4,4[point][stage2]
[stage3][type]3[type][area]4,4[area][picpos]-4[picpos][text]Slide again.[text][point]4,4[point][stage3]
[help])";

TEST_F(BoosterLessonTest, APressEndsADoubleClickStepAndEachStepShowsOnlyItsOwnMasks) {
  std::string text = *Resources::ReadText("Levels/MainMap/level_001_001");
  text.erase(text.find("[help]"));
  Resources::Supply("Levels/MainMap/level_001_009", text + std::string(kThreeSteps));
  Run("level 9");
  const auto guide = UIManager::Instance().GetWindow<UI::UIGuide>("UIGuide");
  ASSERT_TRUE(guide);
  const auto shown = [&](std::string_view name) { return guide->GetNode().FindDeep(name)->IsActiveInHierarchy(); };
  const auto cellMasks = [&] {
    return std::ranges::count_if(guide->GetNode().FindDeep("CellMaskRoot")->Children(),
                                 [](const Ref<Node>& mask) { return mask->IsActive(); });
  };
  ASSERT_EQ(OpenKind(), GuideType::DoubleClick);
  Run("tap-cell 4 4\nwait 0.5");
  ASSERT_EQ(OpenKind(), GuideType::Drag) << "one press is enough";
  EXPECT_TRUE(shown("GuideHandNode"));
  ASSERT_GT(cellMasks(), 0);
  // The swap step leaves its four cells (4,2), (4,3), (4,4) and (5,4) unmasked, so the masks plus
  // 4 make the number of cells, N.
  const auto everyCell = cellMasks() + 4;

  Run("swap 5 4 4 4\nwait 0.5");
  ASSERT_EQ(OpenKind(), GuideType::Drag);
  EXPECT_EQ(OpenStep()->ctrlPos.size(), 1U);
  EXPECT_FALSE(shown("GuideHandNode")) << "a swap needs two cells to show";
  // The last step opens one cell, so N - 1 masks are right. Had the N - 4 masks of the step before
  // stayed, there would be more.
  EXPECT_EQ(cellMasks(), everyCell - 1) << "the last step's masks are gone";
}

}  // namespace
}  // namespace Zorvik

/*
 * Checks that a player about to leave or lose a level is shown the task items that would be lost.
 * SetUp opens the tasks, starts a board and clears the collection. The tests then record drops or
 * none, and walk through the quit question or the out-of-moves offer to its second stage, where
 * the lost amounts are read from the window's nodes.
 */
#include "engine/ui/text/Text.h"
#include "level/EliminateManager.h"
#include "level/windows/UIAddStepTargetItem.h"
#include "level/windows/UICollectLoseItem.h"
#include "match3/board/Managers.h"
#include "match3/rules/turn/LevelStateManager.h"
#include "progress/ProgressTest.h"
#include "ui/window/UIManager.h"

namespace Zorvik {
namespace {

/// A level in which three blue drops have been collected for the day's tasks.
class LostProgressTest : public ProgressTest {
protected:
  void SetUp() override {
    options.seed = 2;  // draws the puzzle task of blue drops
    OpenTasks();
    Run("board 1\nshow UILevelPanel\nwait 0.5");
    // Clears what the tasks have counted so far, so that the drops recorded by a test are the
    // whole amount.
    Tasks().ResetTaskCollection();
  }
  void CollectDrops() {
    // Three records of one, which the window must add up to a single "3".
    for (int i = 0; i < 3; ++i) Recorders().Record(RecorderType::Collect_2, 1, false);
  }
  static Node& Window(std::string_view name) { return UIManager::Instance().GetWindow(name)->GetNode(); }
  static bool Shown(std::string_view window, std::string_view name) {
    // Looks at the whole chain of parents, so a node under a hidden parent does not count as
    // shown.
    return Window(window).FindDeep(name)->IsActiveInHierarchy();
  }
  /// The amounts that the window lists as lost.
  static std::vector<std::string> Lost(std::string_view window) {
    std::vector<std::string> amounts;
    // With no item under the root the loop adds nothing, and the result is empty.
    for (const auto& item : Window(window).FindDeep("LoseItemRootB")->GetAllInChildren<UI::UICollectLoseItem>()) {
      for (const auto& icon : item->Items()) amounts.push_back(Text(icon->GetNode(), "Count"));
    }
    return amounts;
  }
  // Inside this class the method's name hides the type Text, hence the qualified Engine::Text.
  static std::string Text(Node& node, std::string_view name) { return node.FindDeep<Engine::Text>(name)->GetText(); }
  void OpenQuitQuestion() {
    Run("tap UILevelPanel SettingBtn\ntap UILevelPanel QuitBtn\nuntil window UIGameOver\nwait 0.5");
  }
};

TEST_F(LostProgressTest, LeavingShowsWhatWasCollectedInPlaceOfTheGoals) {
  CollectDrops();
  OpenQuitQuestion();
  // The first yes does not leave: the window stays open and turns to its second stage.
  Run("tap UIGameOver YesBtn\nwait 0.5");
  EXPECT_FALSE(Shown("UIGameOver", "Obj_PlanA"));
  EXPECT_TRUE(Shown("UIGameOver", "Obj_PlanB"));
  EXPECT_THAT(Lost("UIGameOver"), testing::ElementsAre("3"));
}

TEST_F(LostProgressTest, WithNothingCollectedTheGoalsStay) {
  OpenQuitQuestion();
  Run("tap UIGameOver YesBtn\nwait 0.5");
  EXPECT_TRUE(Shown("UIGameOver", "Obj_PlanA"));
  EXPECT_FALSE(Shown("UIGameOver", "Obj_PlanB"));
  EXPECT_TRUE(Lost("UIGameOver").empty());
}

TEST_F(LostProgressTest, GivingUpOnMovesShowsWhatWasCollectedAtTheSecondStage) {
  // Set before the change to Fail, which brings the window up.
  EliminateManager::Instance().SetHadShowAddStepGuide(true);
  CollectDrops();
  Managers::stateManager->ChangeState(LevelState::Fail, FailReason::Step_WentOff);
  Run("until window UIAddStep\nwait 0.5");
  EXPECT_TRUE(Lost("UIAddStep").empty());
  // Closing the first stage leads to the second, and only there are the losses listed.
  Run("tap UIAddStep CloseBtn\nwait 0.5");
  EXPECT_FALSE(Shown("UIAddStep", "PlanA"));
  EXPECT_THAT(Lost("UIAddStep"), testing::ElementsAre("3"));
}

}  // namespace
}  // namespace Zorvik

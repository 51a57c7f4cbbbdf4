/*
 * Plays the last moves of small boards and checks how a level ends: a met goal leads through the
 * bonus to the reward window, and spent moves lead to the offer. Start lays out a sketch whose
 * last line is row 0, Swap makes the move, and Until runs the game until its condition holds. The
 * outcome is read from the window shown, the state manager and, for a win, the order of the
 * published topics.
 */
#include <set>

#include <gmock/gmock.h>

#include "match3/cells/large/PieBombCtrl.h"
#include "match3/cells/large/SpecialCtrlManager.h"
#include "match3/rules/turn/LevelStateManager.h"
#include "match3/rules/turn/StepManager.h"
#include "support/game/LevelTest.h"
#include "ui/window/UIManager.h"

namespace Zorvik {
namespace {

using testing::ElementsAre;

class LevelEndTest : public LevelTest {
protected:
  /// The topics of a turn and of a level's end, in order, with a run of one topic written once.
  std::vector<std::string> TopicsSoFar() {
    static const std::set<std::string> kTurnTopics = {
        "ChangeStep", "UseStep", "CellBeCollect", "Event_LevelVictory", "AllFallDownComplete", "Event_LevelEnd"};
    std::vector<std::string> names;
    const Engine::JsonValue messages = Game().Topics().Take();
    for (const Engine::JsonValue& message : messages.Items()) {
      const std::string& name = message.Find("name")->AsString();
      // Other topics are skipped before the comparison, so two equal names with only such topics
      // between them still make one run.
      if (kTurnTopics.contains(name) && (names.empty() || names.back() != name)) names.push_back(name);
    }
    return names;
  }
};

TEST_F(LevelEndTest, AWinPublishesTheTurnThenTheVictoryThenTheBonusAndOpensTheReward) {
  Start(Sketch{.rows = {"2 3 4 0", "0 2 3 4", "1 1 0 1"}, .goals = "[target_s1]3[target_s1]", .moves = 4});
  // The result is dropped on purpose: this takes away what Start published, so that the list below
  // begins with the swap.
  TopicsSoFar();
  // The bottom row 1 1 0 1 becomes 1 1 1 0: three pieces meet the goal of 3, and 4 - 1 = 3 moves
  // are left for the bonus.
  Swap({0, 3}, {0, 2});
  Game().Until([] { return UIManager::Instance().IsShowWindow("UIReward"); }, "the reward");
  // The three moves left become pieces one by one, and their blasts are one more turn.
  EXPECT_THAT(TopicsSoFar(),
              ElementsAre("ChangeStep", "UseStep", "CellBeCollect", "Event_LevelVictory", "AllFallDownComplete",
                          "ChangeStep", "UseStep", "ChangeStep", "UseStep", "ChangeStep", "UseStep", "CellBeCollect",
                          "AllFallDownComplete", "Event_LevelEnd"));
  EXPECT_EQ(Managers::stateManager->State, LevelState::End);
}

// As a pie's blast holds its tiles: the board is busy for longer than the turn's end waits.
TEST_F(LevelEndTest, ALongLockOnTheLastMoveStillBringsTheOffer) {
  Start(Sketch{.rows = {"2 3 1 0", "4 3 0 1", "0 2 1 2"}, .moves = 1});
  Swap({1, 3}, {1, 2});
  Game().Until([] { return Managers::stepManager->LeftSteps() == 0; }, "the last move");
  // The top left corner lies outside the match of 1s in column 2, so it is the lock alone that
  // keeps the board busy.
  Grid& held = At(2, 0);
  held.SetLockType(LockReasonType::full_bomb);
  Wait(3);
  // No move is left by now, yet the level must not be judged while the lock stands.
  EXPECT_EQ(Managers::stateManager->State, LevelState::Gaming);
  held.SetLockType(LockReasonType::none);
  Game().Until([] { return UIManager::Instance().IsShowWindow("UIAddStep"); }, "the offer");
  EXPECT_EQ(Managers::stateManager->State, LevelState::Fail);
}

TEST_F(LevelEndTest, ALastMoveBesideAPieBombStillBringsTheOffer) {
  Start(Sketch{.rows = {"2 3 1 0", ". . 0 1", "piebomb_1 . 1 2"}, .moves = 1});
  Ref<PieBombCtrl> bomb;
  for (const Ref<BaseLargeCellCtrl>& ctrl : Managers::specialCtrlManager->DynamicCtrlList()) {
    // The cast gives an empty Ref for a controller of another kind, hence the check of bomb after
    // the loop.
    if (const Ref<PieBombCtrl> found = ctrl.As<PieBombCtrl>()) bomb = found;
  }
  ASSERT_TRUE(bomb);
  Swap({1, 2}, {1, 3});
  Game().Until([&] { return bomb->Hp() < PieBombCtrl::kSlices; }, "a slice taken by the match beside it");
  Game().Until([] { return UIManager::Instance().IsShowWindow("UIAddStep"); }, "the offer");
  EXPECT_EQ(Managers::stateManager->State, LevelState::Fail);
  EXPECT_EQ(Managers::stepManager->LeftSteps(), 0);
}

}  // namespace
}  // namespace Zorvik

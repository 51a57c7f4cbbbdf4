#include <set>

#include <gmock/gmock.h>

#include "match3/rules/turn/LevelStateManager.h"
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
      if (kTurnTopics.contains(name) && (names.empty() || names.back() != name)) names.push_back(name);
    }
    return names;
  }
};

TEST_F(LevelEndTest, AWinPublishesTheTurnThenTheVictoryThenTheBonusAndOpensTheReward) {
  Start(Sketch{.rows = {"2 3 4 0", "0 2 3 4", "1 1 0 1"}, .goals = "[target_s1]3[target_s1]", .moves = 4});
  TopicsSoFar();
  Swap({0, 3}, {0, 2});
  Game().Until([] { return UIManager::Instance().IsShowWindow("UIReward"); }, "the reward");
  // The three moves left become pieces one by one, and their blasts are one more turn.
  EXPECT_THAT(TopicsSoFar(),
              ElementsAre("ChangeStep", "UseStep", "CellBeCollect", "Event_LevelVictory", "AllFallDownComplete",
                          "ChangeStep", "UseStep", "ChangeStep", "UseStep", "ChangeStep", "UseStep", "CellBeCollect",
                          "AllFallDownComplete", "Event_LevelEnd"));
  EXPECT_EQ(Managers::stateManager->State, LevelState::End);
}

}  // namespace
}  // namespace Zorvik

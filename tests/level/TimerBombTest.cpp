#include <algorithm>
#include <set>

#include "engine/base/Diagnostics.h"
#include "engine/ui/input/EventSystem.h"
#include "match3/props/input/CellInputManager.h"
#include "match3/rules/turn/LevelStateManager.h"
#include "support/game/LevelTest.h"

namespace Zorvik {
namespace {

/// The windows that a lost or won level opens, which other parts of the game bring.
const std::set<std::string> kAbsentNeighbours = {"template UILevelPanel", "template UIAddStep", "template UIReward"};

class TimerBombTest : public LevelTest {
protected:
  void TearDown() override {
    const auto& missing = Diagnostics::Missing();
    if (std::ranges::all_of(missing, [](const std::string& name) { return kAbsentNeighbours.contains(name); })) {
      Game().AcceptMissing();
    }
    LevelTest::TearDown();
  }
  static LevelState State() { return Managers::stateManager->State; }
};

TEST_F(TimerBombTest, ABombThatRunsOutHoldsThePlayerAndThenLosesTheLevel) {
  Start(Sketch{.rows = {"3 4 1 2", "1 1 2 1", "timer_0_1 3 4 3"}});
  Swap({1, 2}, {2, 2});
  Game().Until([] { return !EventSystem::IsEnabled(); }, "the bomb to run out");
  EXPECT_FALSE(Managers::cellInputManager->AllowOperation());
  EXPECT_EQ(State(), LevelState::Gaming);
  Wait(1.9f);
  EXPECT_EQ(State(), LevelState::Gaming) << "the blast takes two seconds";
  Wait(0.2f);
  EXPECT_EQ(State(), LevelState::Fail);
  EXPECT_TRUE(EventSystem::IsEnabled());
}

TEST_F(TimerBombTest, ABombThatRunsOutOnTheWinningMoveLosesNothing) {
  Start(Sketch{.rows = {"3 4 1 2", "1 1 2 1", "timer_0_1 3 4 3"}, .goals = "[target_s1]3[target_s1]"});
  Swap({1, 2}, {2, 2});
  Wait(3);
  EXPECT_NE(State(), LevelState::Fail);
  EXPECT_TRUE(State() == LevelState::Complete || State() == LevelState::End);
}

}  // namespace
}  // namespace Zorvik

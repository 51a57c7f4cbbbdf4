#include <algorithm>
#include <set>

#include "engine/base/Diagnostics.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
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

// A count that is no number has nothing to fall back on: a bomb at 0 would lose the level at the first move. The game
// refuses such a board with one message that names the cell and its code.
TEST_F(TimerBombTest, ACountThatIsNoNumberRefusesTheBoard) {
  const std::pair<std::string, std::string_view> cases[] = {
      {"1 2 timer_1_x", "middle, row 0, column 2: timer_1_x: \"x\" is not a number"},
      {"1 2 firefly_x", "middle, row 0, column 2: firefly_x: \"x\" is not a number"}};
  Game();
  for (const auto& [row, reason] : cases) {
    std::vector<std::string> log;
    const Log::Listener listener([&](LogType, std::string_view message) {
      if (message.find("_x") != std::string_view::npos) log.emplace_back(message);
    });
    EXPECT_THROW(Build(Sketch{.rows = {"3 4 1", row}}), Error) << row;
    EXPECT_THAT(log, testing::ElementsAre(testing::HasSubstr(std::string(reason))));
  }
}

}  // namespace
}  // namespace Zorvik

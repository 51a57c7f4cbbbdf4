#include <algorithm>
#include <set>

#include "engine/animation/Animator.h"
#include "engine/base/Diagnostics.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/ui/input/EventSystem.h"
#include "match3/cells/pieces/Cell_timer_bomb.h"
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

// Below 4 it warns, also when it stops counting at its death; a bomb that is matched shrinks away before that.
TEST_F(TimerBombTest, TheCountWarnsBelowFourAndAtDeath) {
  Start(Sketch{.rows = {"2 3 4 1", "1 2 0 4", "timer_0_9 0 3 1"}});
  const Ref<MiddleCell> cell = At(0, 0).GetMiddleCell();
  auto& bomb = static_cast<Cell_timer_bomb&>(*cell);
  Animator& animator = *bomb.skin->transform->Get<Animator>();
  const auto fired = [&](int count) {
    animator.ResetTrigger("TimerBombWarning");
    animator.ResetTrigger("TimerBombTick");
    bomb.SetCountDown(count);
    return std::pair(animator.GetInteger("TimerBombWarning") == 1, animator.GetInteger("TimerBombTick") == 1);
  };
  EXPECT_EQ(fired(3), std::pair(true, false));
  EXPECT_EQ(fired(4), std::pair(false, true));
  EXPECT_EQ(fired(0), std::pair(true, false));
  EXPECT_EQ(fired(Cell_timer_bomb::kNotCounting), std::pair(true, false)) << "as when it dies";
  bomb.SetCountDown(9);
  Step();

  Swap({1, 2}, {0, 2});
  Game().Until([&] { return animator.CurrentState() == "remove"; }, "the bomb to shrink");
  Wait(BaseCell::GetDieTime(EliminateReasonType::color_match) - 0.05f);
  EXPECT_EQ(animator.CurrentState(), "remove") << "the removal plays to its end";
  Game().Until([&] { return At(0, 0).GetMiddleCell() != cell; }, "the bomb to die");
  EXPECT_EQ(bomb.CountDown(), Cell_timer_bomb::kNotCounting);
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

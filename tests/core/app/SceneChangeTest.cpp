/*
 * Checks that two requests to leave a level open one hall, and that the level's timers and
 * managers are gone afterwards.
 */
#include "core/app/GameDriver.h"
#include "core/app/SceneLoader.h"
#include "core/timer/TimerManager.h"
#include "match3/board/Managers.h"
#include "support/game/GameTest.h"
#include "ui/hall/HallView.h"
#include "ui/window/UIManager.h"

namespace Zorvik {
namespace {

using SceneChangeTest = Drive::GameTest;

// True if at least one manager is set, so a false result covers the whole list. A manager left out
// of the list would go unnoticed.
bool HasAnyLevelManager() {
  using namespace Managers;
  return board || cellInputManager || stepManager || fallManager || wallManager || specialCtrlManager || hintManager ||
         magicPropManager || propManager || goalManager || gridShakeManager || randomCellManager || spawnCellManager ||
         stateManager || cameraManager || scoreManager;
}

TEST_F(SceneChangeTest, TwoCallsFromALevelOpenOneHallOnTheFirstTabAsked) {
  Run("level 1");
  ASSERT_TRUE(HasAnyLevelManager());
  int fired = 0;
  // One timer follows game time and one unscaled time. Both are due after 0.5 s, well within the 2
  // s waited below.
  TimerManager::Instance().AddTimer(Owner::Run(), 0.5f, [&fired] { ++fired; });
  TimerManager::Instance().AddTimer(Owner::Run(), 0.5f, [&fired] { ++fired; }, {.isUnscaledTime = true});
  Scope watching;
  int hallsShown = 0;
  Bus::Subscribe(watching, Topic<Ref<BaseWindow>>{"HallViewOnShow"}, [&hallsShown] { ++hallsShown; });

  GameDriver::Instance().GoBackToHallScene(1);
  // Asks for tab 0 while the first change is under way; tab 1 from the first call must win.
  GameDriver::Instance().GoBackToHallScene(0);
  Run("until window HallView\nexpect scene HallScene");
  Wait(2);
  EXPECT_EQ(hallsShown, 1);
  EXPECT_EQ(UIManager::Instance().FindWindow<HallView>("HallView")->SelectTabIndex(), 1);
  EXPECT_EQ(fired, 0) << "the level's timers went with its scene";
  EXPECT_FALSE(HasAnyLevelManager());
}

}  // namespace
}  // namespace Zorvik

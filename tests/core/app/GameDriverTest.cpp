/*
 * Checks which window GotoGame opens on the way into a level: the ticket tip the first time, the
 * start window from then on. The saved flag HadShowUIStart makes the choice, so it outlasts a
 * restart.
 */
#include "core/app/GameDriver.h"

#include "level/EliminateManager.h"
#include "level/GoEliminateOriginType.h"
#include "support/game/GameTest.h"
#include "ui/window/UIManager.h"

namespace Zorvik {
namespace {

using GameDriverTest = Drive::GameTest;

TEST_F(GameDriverTest, TheFirstWayIntoALevelLeadsThroughTheTicketTipOnceForGood) {
  Run("hall");
  UIManager& windows = UIManager::Instance();
  EliminateManager& levels = EliminateManager::Instance();
  ASSERT_FALSE(levels.HadShowUIStart);

  GameDriver::Instance().GotoGame(GoEliminateOriginType::HallView_home);
  EXPECT_TRUE(windows.IsShowWindow("TicketTipView"));
  EXPECT_FALSE(windows.IsShowWindow("UIStart"));
  // The flag is already saved while the tip is still open; closing the tip is not what sets it.
  Run("expect save:eliminate.HadShowUIStart true");
  EXPECT_EQ(levels.OriginType, GoEliminateOriginType::HallView_home);

  windows.CloseWindow("TicketTipView");
  Run("until closed TicketTipView");
  GameDriver::Instance().GotoGame(GoEliminateOriginType::None, true);
  EXPECT_TRUE(windows.IsShowWindow("UIStart"));
  EXPECT_EQ(levels.OriginType, GoEliminateOriginType::HallView_home) << "no origin keeps the one before";

  Run("restart\nhall");
  // Both managers are fetched anew from here on, since the references above were taken before the
  // restart.
  GameDriver::Instance().GotoGame(GoEliminateOriginType::Story);
  EXPECT_TRUE(UIManager::Instance().IsShowWindow("UIStart"));
  EXPECT_FALSE(UIManager::Instance().IsShowWindow("TicketTipView"));
  EXPECT_EQ(EliminateManager::Instance().OriginType, GoEliminateOriginType::Story);
}

}  // namespace
}  // namespace Zorvik

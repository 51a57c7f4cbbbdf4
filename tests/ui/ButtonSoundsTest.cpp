#include <string>

#include <fmt/format.h>

#include "core/app/GameDriver.h"
#include "core/audio/AudioManager.h"
#include "core/util/GlobalFunction.h"
#include "economy/items/ItemManager.h"
#include "level/EliminateManager.h"
#include "match3/board/Managers.h"
#include "match3/rules/turn/LevelStateManager.h"
#include "match3/rules/turn/StepManager.h"
#include "progress/recorders/RecorderManager.h"
#include "support/game/LevelTest.h"
#include "support/game/Sounds.h"
#include "ui/window/UIManager.h"

namespace Zorvik {
namespace {

using Drive::Playing;

// A button clicks where its own steps say so, and only there; the others speak with their own sounds or not at all.
class ButtonSoundsTest : public LevelTest {
protected:
  /// Taps the button once no click is playing, and tells whether the tap clicked.
  bool Clicks(std::string_view window, std::string_view button) {
    Quiet();
    Run(fmt::format("tap {} {}", window, button));
    return Playing("sound_click") > 0;
  }
  void Quiet() {
    for (int frame = 0; frame < 300 && Playing("sound_click") > 0; ++frame) Step();
    ASSERT_EQ(Playing("sound_click"), 0);
  }
  static int MovesSounds() { return Playing("sound_add_moves", AudioType::sound_add_moves); }
  void RunOutOfMoves() {
    Managers::stateManager->ChangeState(LevelState::Fail, FailReason::Step_WentOff);
    Run("until window UIAddStep\nwait 0.5");
  }
};

TEST_F(ButtonSoundsTest, TheHudsDrawerClicksAndItsSwitchesAndQuitDoNot) {
  Start(Sketch{.rows = {"0 1 2", "1 2 0"}});
  Run("show UILevelPanel\nwait 0.5");
  EXPECT_TRUE(Clicks("UILevelPanel", "SettingBtn"));
  EXPECT_FALSE(Clicks("UILevelPanel", "MusicBtn"));
  EXPECT_FALSE(Clicks("UILevelPanel", "SoundBtn"));
  EXPECT_FALSE(Clicks("UILevelPanel", "QuitBtn"));
  Run("until window UIGameOver\nwait 0.5");
  EXPECT_TRUE(Clicks("UIGameOver", "NoBtn"));
}

TEST_F(ButtonSoundsTest, TheOutOfMovesOfferSpeaksOnlyWithItsMovesSound) {
  Start(Sketch{.rows = {"0 1 2", "1 2 0"}, .moves = 3});
  Run("give 1013 100\nshow UILevelPanel");
  EliminateManager::Instance().SetHadShowAddStepGuide(true);
  RunOutOfMoves();
  EXPECT_FALSE(Clicks("UIAddStep", "Continue1Btn"));
  EXPECT_GT(MovesSounds(), 0);
  Run("until closed UIAddStep\nwait 1");
  RunOutOfMoves();
  EXPECT_FALSE(Clicks("UIAddStep", "CloseBtn")) << "the first close";
  Run("wait 1");
  EXPECT_FALSE(Clicks("UIAddStep", "Continue2Btn"));
  Run("until closed UIAddStep\nwait 1");
  RunOutOfMoves();
  Run("tap UIAddStep CloseBtn\nwait 1");
  EXPECT_FALSE(Clicks("UIAddStep", "CloseBtn")) << "giving up";
}

TEST_F(ButtonSoundsTest, TheTwoFreeMovesComeWithoutASound) {
  // The debug offer of two moves: many goals open, no purchase yet, three refusals in a row and few diamonds.
  GameDriver::Instance().DebugMode = true;
  Start(Sketch{.rows = {"0 1 2", "1 2 0"}, .moves = 3});
  Run("show UILevelPanel");
  EliminateManager::Instance().SetHadShowAddStepGuide(true);
  ItemManager::Instance().SetItemCount(ToInt(Item::Diamond), 10);
  RecorderManager::Instance().SetRecord(RecorderType::No_use_add_5_step_continuous, 3, false);
  RunOutOfMoves();
  const int moves = Managers::stepManager->LeftSteps();
  EXPECT_FALSE(Clicks("UIAddStep", "WatchAddBtn"));
  EXPECT_EQ(MovesSounds(), 0);
  Run("until closed UIAddStep");
  EXPECT_EQ(Managers::stepManager->LeftSteps(), moves + 2);
  GameDriver::Instance().DebugMode = false;
}

// The settings window clicks; the windows it opens, and the rating and error windows, close and answer in silence.
TEST_F(ButtonSoundsTest, TheSmallWindowsClickOnlyWhereTheSettingsDo) {
  Run("hall\ntap HallView setBtn\nuntil window SettingView\nwait 1");
  EXPECT_FALSE(Clicks("SettingView", "helpBtn"));
  Run("until window SuggestionView\nwait 0.5");
  EXPECT_FALSE(Clicks("SuggestionView", "closeBtn"));
  Run("until closed SuggestionView\nwait 0.5");
  EXPECT_TRUE(Clicks("SettingView", "surpportBtn"));
  Run("until window SupportView\nwait 0.5\ntap SupportView tabItem2\ntap SupportView scrollContent/scrollItemTemplate");
  EXPECT_FALSE(Clicks("SupportView", "arrowBtn"));
  EXPECT_FALSE(Clicks("SupportView", "closeBtn"));
  Run("until closed SupportView\nwait 0.5");
  EXPECT_TRUE(Clicks("SettingView", "closeBtn"));
  Run("until closed SettingView");

  GlobalFunction::ShowRateUsView(true);
  Run("until window RateUsView\nwait 0.5");
  EXPECT_FALSE(Clicks("RateUsView", "rateBtn"));
  Run("until closed RateUsView");
  GlobalFunction::ShowRateUsView(true);
  Run("until window RateUsView\nwait 0.5");
  EXPECT_FALSE(Clicks("RateUsView", "closeBtn"));

  // The window stops scaled time, and with it any sound still playing.
  Run("until closed RateUsView");
  Quiet();
  UI::UIManager::Instance().ShowWindow("ErrorView", UILayer::Notice);
  Run("until window ErrorView\nwait 0.5");
  EXPECT_FALSE(Clicks("ErrorView", "sureBtn"));
  Run("until closed ErrorView");
}

}  // namespace
}  // namespace Zorvik

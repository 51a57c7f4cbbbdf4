/*
 * Runs the whole game for a test, on a temporary data folder that is chosen before any driver
 * exists. Game() makes the driver at its first call, and scripts and frame steps go through it;
 * TearDown quits it and then checks it for problems.
 */
#include "support/game/GameTest.h"

#include "core/save/CommonServerData.h"
#include "drive/Arguments.h"
#include "drive/Roads.h"
#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "engine/platform/Clock.h"
#include "ui/window/BaseWindow.h"
#include "ui/window/UIManager.h"

namespace Drive {

using namespace Engine;

GameTest::GameTest() {
  Clock::SetTimeZone("UTC");
  options.dataFolder = dataFolder_.GetPath();
  Files::SetDataFolder(options.dataFolder);
}

void GameTest::TearDown() {
  Files::FailStep(0);
  // A test that never needed the game has none to quit.
  if (!driver_) return;
  driver_->Quit();
  driver_->CheckProblems();
}

Driver& GameTest::Game() {
  if (!driver_) {
    driver_ = std::make_unique<Driver>(options);
    Files::SetFlushing(false);
  }
  return *driver_;
}

JsonValue GameTest::Run(std::string_view script) {
  JsonValue answer;
  for (const std::string_view line : Split(script, '\n')) {
    try {
      // A blank or comment-only line neither launches the game nor replaces the last answer.
      if (!WithoutComment(line).empty()) answer = Game().Run(line);
    } catch (const Error& error) {
      throw Error("{}: {}", Trim(line), error.what());
    }
  }
  return answer;
}

void GameTest::ComeBackNextDay() {
  FinishLoading(Game());
  Zorvik::UI::UIManager::Instance().GetWindow<Zorvik::UI::BaseWindow>("SignView")->Close(true);
  Zorvik::CommonData().isFirstToHall = false;
  Zorvik::SaveCommonData();
  Clock::Skip(kTicksPerDay);
  Run("restart");
  FinishLoading(Game());
}

}  // namespace Drive

/*
 * Decides when the game counts as loading, brings it back to the hall, and registers the commands
 * and fields for windows. IsLoading is the shared test: FinishLoading waits on it and the rest
 * condition kLoaded reads it. FinishLoading and GoToHall stand outside the unnamed namespace, so
 * that other command files can call them.
 */
#include "core/app/GameDriver.h"
#include "core/timer/TimerManager.h"
#include "drive/Driver.h"
#include "drive/Registry.h"
#include "drive/Roads.h"
#include "engine/json/Json.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/input/EventSystem.h"
#include "ui/window/UIManager.h"

namespace Drive {
namespace {

using namespace Zorvik;

constexpr float kPopUpSeconds = 1.5f;
constexpr int kMaxPopUps = 20;

std::vector<std::string> ShownWindows() {
  return UIManager::Exists() ? UIManager::Instance().ShownWindows() : std::vector<std::string>();
}

bool IsLoading() {
  const auto isLoadingWindow = [](const std::string& name) { return name.ends_with("LoadingView"); };
  const bool isStarting = GameDriver::Exists() && Scenes::Current() == "Launcher";
  return isStarting || Scenes::IsLoading() || std::ranges::any_of(ShownWindows(), isLoadingWindow);
}

// The hall is one window, so more than one means a pop-up. The loop ends when none turns up within
// kPopUpSeconds, or after kMaxPopUps rounds if closing keeps bringing new ones.
void DismissPopUps(Driver& driver) {
  const auto hasPopUp = [] { return ShownWindows().size() > 1; };
  for (int i = 0; i < kMaxPopUps && driver.TryUntil(hasPopUp, kPopUpSeconds); ++i) {
    // The result is dropped: the windows are closed even if input is still off when the patience
    // runs out.
    driver.TryUntil([] { return EventSystem::IsEnabled(); }, Driver::kPatience);
    UIManager::Instance().CloseAllWindow("HallView");
  }
}

const StateField kWindows("windows", [] { return Json::ToValue(ShownWindows()); });
const StateField kTimers("live.timers",
                         [] { return TimerManager::Exists() ? TimerManager::Instance().LiveCount() : 0; });
const RestCondition kLoaded("a loading screen", [] { return !IsLoading(); });
const Command kHall("hall", "", [](Driver& driver, Arguments&) { GoToHall(driver); });
const Command kShow("show", "WINDOW", [](Driver& driver, Arguments& arguments) {
  FinishLoading(driver);
  UIManager::Instance().ShowWindow(arguments.Word());
});

}  // namespace

void FinishLoading(Driver& driver) {
  driver.Until([] { return !IsLoading(); }, "the loading to end");
}

void GoToHall(Driver& driver) {
  FinishLoading(driver);
  if (!UIManager::Instance().IsShowWindow("HallView")) {
    GameDriver::Instance().GoBackToHallScene(0);
    // The change of scene can load again, so it is waited out before pop-ups are looked for.
    FinishLoading(driver);
  }
  DismissPopUps(driver);
}

}  // namespace Drive

#include <utility>

#include "drive/Driver.h"
#include "drive/Registry.h"
#include "drive/Roads.h"
#include "drive/Widgets.h"
#include "engine/base/Error.h"
#include "level/EliminateManager.h"
#include "level/start/UIStart.h"
#include "match3/board/Managers.h"
#include "match3/props/input/CellInputManager.h"
#include "match3/rules/turn/LevelStateManager.h"
#include "ui/window/UIManager.h"

namespace Drive {
namespace {

using namespace Zorvik;

/// The player can make a move, or the tutorial leads the way to it.
bool IsReadyForFirstMove() {
  if (!Managers::stateManager || Managers::stateManager->State != LevelState::Gaming) return false;
  return Managers::cellInputManager->AllowOperation() || UIManager::Instance().IsShowWindow("UIGuide");
}

/// A player who reached a level has seen the welcome and the ticket tip on the first road to the levels.
void MarkFirstRoadTaken() {
  EliminateManager& levels = EliminateManager::Instance();
  if (levels.NeedShowWelcomeWnd()) levels.ShowWelcomeWndHandle();
  if (std::exchange(levels.HadShowUIStart, true)) return;
  levels.SaveDataImmediate();
}

const Command kLevel("level", "N", [](Driver& driver, Arguments& arguments) {
  const int level = arguments.Int();
  GoToHall(driver);
  MarkFirstRoadTaken();
  EliminateManager::Instance().SetPrepareLevel(level);
  const auto start = UIManager::Instance().ShowWindow<UI::UIStart>("UIStart");
  driver.Until([] { return TryFindWindow("UIStart") != nullptr; }, "the window UIStart");
  if (!start || !start->IsLevelLoaded()) {
    UIManager::Instance().CloseWindow("UIStart");
    throw Error("the game refuses level {}", level);
  }
  TapWidget(driver, "UIStart", TryFindWidget(start->GetNode(), "PlayBtn1") ? "PlayBtn1" : "PlayBtn2");
  driver.Until(&IsReadyForFirstMove, "the first move of the level");
});

}  // namespace
}  // namespace Drive

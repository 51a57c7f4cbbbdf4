#include "level/start/UIStartLevel.h"

#include "core/app/GameDriver.h"
#include "engine/base/Strings.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/text/Text.h"
#include "level/EliminateManager.h"
#include "ui/window/UIManager.h"

namespace Zorvik::UI {
namespace {

const RegisterComponent<UIStartLevel> kRegistration("UIStartLevel");

}  // namespace

void UIStartLevel::Init() {
  UiType.uiLayer = UILayer::HUD;
  BindButton("StartLevelBtn", [this] { StartLevel(); });
  GameDriver::Instance().TestMode = false;
}

void UIStartLevel::StartLevel() {
  std::optional<int> typed = ParseNumber<int>(Trim(FindDeep<InputField>("LevelField")->GetText()));
  if (!typed) typed = ParseNumber<int>(Trim(FindDeep<Text>("PlaceHolderText")->GetText()));
  if (!typed) return;
  _level = *typed;
  // The typed level is the one to play: that is what this window is for.
  EliminateManager::Instance().SetPrepareLevel(_level);
  UIManager::Instance().ShowWindow("UIStart");
}

}  // namespace Zorvik::UI

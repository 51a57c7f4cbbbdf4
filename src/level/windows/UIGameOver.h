#pragma once

#include <vector>

#include "ui/window/BaseWindow.h"

namespace Engine {
class Button;
}

namespace Zorvik::UI {

class BaseLoseItem;
class QuitPopSecond;
class UIAddStepTargetItem;

/// Asks twice whether the player really means to leave the level, showing what is still to do.
class UIGameOver final : public BaseWindow {
public:
  Ref<UI::QuitPopSecond> QuitPopSecond() const { return quitPopSecond_; }

private:
  void Init() override;
  void OnShow() override;
  void OnClose() override;

  void FirstClickQuitBtn();
  void ShowSecondStep();
  void Quit();
  void Continue();

  Ref<Button> yesBtn_;
  std::vector<Ref<UIAddStepTargetItem>> planAItemList_;
  std::vector<Ref<BaseLoseItem>> loseItemList_;
  Ref<UI::QuitPopSecond> quitPopSecond_;
};

}  // namespace Zorvik::UI

#pragma once

#include <string_view>

#include "economy/lives/HeartManager.h"
#include "engine/tween/Tween.h"
#include "ui/window/BaseWindow.h"

namespace Engine {
class Text;
}

namespace Zorvik::UI {

/// The lives: how many, when the next comes or how long they stay unlimited, and ways to get one now.
class UIHeart final : public BaseWindow {
public:
  static constexpr std::string_view kVideoPage = "video_life_add_one";

  /// The refill's price in diamonds.
  static int RefillPrice() { return HeartManager::GetRefillCount() * HeartManager::PER_LIFE_PRICE; }

protected:
  void Init() override;
  void OnShow() override;
  void OnClose() override;

private:
  void ShowState();
  void ShowCount(int count);
  void UpdateAdBtn();
  void Play();
  void Refill();
  void Video();
  void OnClickClose();

  Ref<Text> titleTxt_;
  Ref<Text> lifeNum_;
  Ref<Text> nextLifeNeedTime_;
  Ref<Text> infiniteLifeTime_;
  Ref<Node> heartObj_;
  HeartState uiState_ = HeartState::None;
  int lastHeartNum_ = 0;
  Tween mTweener_;
};

}  // namespace Zorvik::UI

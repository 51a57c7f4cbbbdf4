#pragma once

#include "bridge/desktop/NativeSheet.h"

namespace Engine {
class Slider;
class Text;
}  // namespace Engine

namespace Zorvik {

/// What the desktop shows for a rewarded video: a card that is accepted once its countdown has run out.
class VideoCard final : public NativeSheet {
private:
  static constexpr float kSeconds = 5;

  void Awake() override;
  void Update() override;
  void ShowCountdown();

  Ref<Text> countdown_;
  Ref<Slider> progress_;
  float secondsLeft_ = kSeconds;
};

}  // namespace Zorvik

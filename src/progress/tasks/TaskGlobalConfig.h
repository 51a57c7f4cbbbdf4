#pragma once

#include "engine/base/Ease.h"
#include "engine/base/Math.h"
#include "engine/platform/Screen.h"

namespace Zorvik {

/// The timings of the task window, its rows, the result rows and the task icons, in seconds.
struct TaskGlobalConfig {
  float GiftBoxSliderAnimTime = 0.8f;
  float SliderAnimTime = 0.45f;
  float EnterAnimTime = 0.2f;
  float StayTime = 0.2f;
  float EnterAnimInterval = 1;
  Ease ResultEase = Ease::OutQuad;
  float ClickLockTime = 2;
  Vec3 TaskCollectionScale{0.7f};
  /// In world units.
  float MoveUpDis = 1.0f;
  float MoveUpTime = 0.7f;
};

inline const TaskGlobalConfig& TaskConfig() {
  static const TaskGlobalConfig config;
  return config;
}

/// The result rows and cards are placed for a 9:16 screen and move further on a taller one; on the letterboxed screen
/// this is 1.
inline float ResultHeightScale() {
  constexpr float kPortraitWidthPerHeight = 0.5625f;
  const Vec2 screen = Engine::Screen::Size();
  return screen.y / screen.x * kPortraitWidthPerHeight;
}

}  // namespace Zorvik

#pragma once

#include "engine/base/Ease.h"
#include "engine/base/Math.h"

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

}  // namespace Zorvik

#pragma once

#include <map>

#include "core/Prelude.h"
#include "core/singleton/Singleton.h"
#include "core/timer/Timer.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "match3/props/effects/DistortItem.h"

namespace Zorvik::Match3Core {

class DistortPostEffect;

/// Starts the screen's ripples at blasts and closes each after its time; the camera's pass is on while any runs.
class DistortEffectManager final : public Singleton<DistortEffectManager> {
public:
  /// At every level start: the waves that this device can afford, and none running.
  void Init();
  void PlayDistortEffect(Vec3 position, DistortType type, float seconds);
  void Dispose();
  /// The debug panel's overrides.
  void SetMaxDistortCount(int count);
  void SetQuality(int quality);

  int RunningCount() const { return curDistortCount_; }
  /// The main camera's, if the scene has one.
  DistortPostEffect* DistortEffect();

private:
  void Close(DistortItem* item);
  void CancelCloses();
  void SetEffectEnabled(bool enabled);

  Ref<DistortPostEffect> distortEffect_;
  int curDistortCount_ = 0;
  std::map<DistortItem*, Timer> delayCloseDistortTimers_;
};

}  // namespace Zorvik::Match3Core

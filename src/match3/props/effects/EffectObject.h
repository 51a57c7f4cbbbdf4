#pragma once

#include <string>

#include "core/Prelude.h"
#include "core/timer/Timer.h"
#include "engine/scene/Component.h"

namespace Zorvik::Effect {

/// Rides on one pooled effect and knows the pool that it goes back to. Its delayed work ends with it.
class EffectObject final : public Component {
public:
  /// Goes back to its pool after `seconds` of game time, or at once for none.
  void DelayDeSpawn(float seconds);
  /// Gives itself up after `seconds`, or at once for none.
  void DelayDestroy(float seconds);
  /// Cancels what is pending and leaves the effect. Its node goes with its parent.
  void Dispose();
  /// A pending return or end that is no longer wanted, as when the pool has taken it back already.
  void CancelDelay();

  std::string effectName;
  int poolIndex = 0;
  bool HasDestroy() const { return hasDestroy_; }

private:
  void OnDestroy() override;
  void Delay(float seconds, void (EffectObject::*then)());
  void ReturnToPool();

  Timer delayTimer_;
  bool hasDestroy_ = false;
};

}  // namespace Zorvik::Effect

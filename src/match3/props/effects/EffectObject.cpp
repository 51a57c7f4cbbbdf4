/*
 * Gives an effect one timer that either returns it to its pool or destroys it, and a flag that
 * stops delayed work after destruction.
 */
#include "match3/props/effects/EffectObject.h"

#include "engine/scene/Node.h"
#include "match3/props/effects/EffectManager.h"

namespace Zorvik::Effect {

void EffectObject::DelayDeSpawn(float seconds) {
  Delay(seconds, &EffectObject::ReturnToPool);
}

void EffectObject::DelayDestroy(float seconds) {
  Delay(seconds, &EffectObject::Dispose);
}

void EffectObject::Delay(float seconds, void (EffectObject::*then)()) {
  if (seconds <= 0) return (this->*then)();
  // One timer serves both uses, so a new delay replaces the pending one.
  CancelDelay();
  delayTimer_ = After(*this, seconds, [this, then] {
    if (!hasDestroy_) (this->*then)();
  });
}

void EffectObject::ReturnToPool() {
  EffectManager::Instance().DespawnEffect(effectName, Ref<EffectObject>(this));
}

void EffectObject::CancelDelay() {
  std::exchange(delayTimer_, {}).Remove();
}

void EffectObject::Dispose() {
  if (hasDestroy_) return;
  CancelDelay();
  // Marked before Destroy, so a nested call returns at the check above.
  hasDestroy_ = true;
  Destroy();
}

void EffectObject::OnDestroy() {
  CancelDelay();
  hasDestroy_ = true;
}

}  // namespace Zorvik::Effect

/*
 * Starts ripples on the main camera's distortion effect and ends each by a timer. A count of
 * running waves and a map from wave to timer are kept in step, and the camera pass is switched off
 * when the count reaches zero. Anything that resets the waves must cancel the timers first, or a
 * late close would act on a wave that is no longer its own.
 */
#include "match3/props/effects/DistortEffectManager.h"

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "match3/board/EliminateSetup.h"
#include "match3/props/effects/DistortPostEffect.h"

namespace Zorvik::Match3Core {

// Looked up again on each call until one is found; null without a main camera or without the
// effect on it.
DistortPostEffect* DistortEffectManager::DistortEffect() {
  if (!distortEffect_) {
    const Ref<Camera> camera = Camera::Main();
    if (camera) distortEffect_ = camera->GetNode().Get<DistortPostEffect>();
  }
  return distortEffect_ ? &*distortEffect_ : nullptr;
}

// Leaves the pass off; the first ripple switches it on.
void DistortEffectManager::Init() {
  CancelCloses();
  if (DistortPostEffect* effect = DistortEffect()) {
    effect->Setup(EliminateSetup::Instance().GetDeviceLevel());
    effect->SetEnabled(false);
  }
}

void DistortEffectManager::PlayDistortEffect(Vec3 position, DistortType type, float seconds) {
  DistortPostEffect* effect = DistortEffect();
  if (!effect || !effect->Open() || effect->NextDistortIsSameSame()) return;
  if (!effect->IsEnabled()) effect->SetEnabled(true);
  DistortItem* item = effect->PlayDistortEffect(Vec2(position), type, true);
  if (!item) return;
  // With two waves running, a new one makes the count 3; a wave taken over goes from 2 to 3 and
  // back to 2, and its timer starts afresh.
  ++curDistortCount_;
  if (const auto taken = delayCloseDistortTimers_.find(item); taken != delayCloseDistortTimers_.end()) {
    // A running wave was taken over: its earlier close no longer counts.
    --curDistortCount_;
    taken->second.Remove();
    delayCloseDistortTimers_.erase(taken);
  }
  delayCloseDistortTimers_[item] = After(*this, seconds, [this, item] { Close(item); });
}

// Each close takes one wave off the count, so the pass stays on while others still run.
void DistortEffectManager::Close(DistortItem* item) {
  --curDistortCount_;
  delayCloseDistortTimers_.erase(item);
  item->Reset();
  if (DistortPostEffect* effect = DistortEffect()) {
    effect->RemoveDistortItem();
    if (curDistortCount_ <= 0) effect->SetEnabled(false);
  }
}

void DistortEffectManager::Dispose() {
  CancelCloses();
  SetEffectEnabled(false);
}

void DistortEffectManager::CancelCloses() {
  curDistortCount_ = 0;
  // The map is emptied before the loop, which walks the detached copy, so removing a timer cannot
  // disturb the iteration.
  for (auto& [item, timer] : std::exchange(delayCloseDistortTimers_, {})) timer.Remove();
}

void DistortEffectManager::SetMaxDistortCount(int count) {
  // The queue is emptied, and with it the waves that the pending closes name.
  CancelCloses();
  if (DistortPostEffect* effect = DistortEffect()) effect->SetMaxDistortCount(count);
}

void DistortEffectManager::SetQuality(int quality) {
  if (DistortPostEffect* effect = DistortEffect()) effect->SetQuality(quality);
}

void DistortEffectManager::SetEffectEnabled(bool enabled) {
  if (DistortPostEffect* effect = DistortEffect()) effect->SetEnabled(enabled);
}

}  // namespace Zorvik::Match3Core

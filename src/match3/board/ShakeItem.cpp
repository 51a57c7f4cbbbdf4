/*
 * Moves a node along one direction, a step per UpdatePos call, and returns it exactly to its
 * start.
 */
#include "match3/board/ShakeItem.h"

#include <algorithm>

#include "match3/board/MatchGlobalConfig.h"

namespace Zorvik::Match3Core {

ShakeItem::ShakeItem(Ref<Node> trans, Vec3 startPos, Vec3 norDir, Strength strength, std::function<void()> onCompleted)
    : trans_(std::move(trans)),
      startPos_(startPos),
      norDir_(norDir),
      strength_(strength),
      onCompleted_(std::move(onCompleted)) {
  if (trans_) trans_->SetPosition(startPos_);
}

void ShakeItem::UpdatePos(float deltaTime) {
  if (!trans_) return;
  if (pushed_ < strength_.amplitude) {
    // Capped at the amplitude: with 0.08, speed 1.5 and steps of 0.02 seconds, it goes 0.03, 0.06,
    // 0.08.
    pushed_ = std::min(pushed_ + strength_.speed * deltaTime, strength_.amplitude);
    trans_->SetPosition(startPos_ + norDir_ * pushed_);
    return;
  }
  recoverTime_ += deltaTime;
  if (recoverTime_ < strength_.maxRecoverTime) {
    const float offset = Tuning().shakeAttenuationCurve.Evaluate(recoverTime_) * strength_.amplitude;
    trans_->SetPosition(startPos_ + norDir_ * offset);
    return;
  }
  trans_->SetPosition(startPos_);
  // Dropping the node first makes later updates do nothing, so the callback runs once.
  Dispose();
  if (onCompleted_) onCompleted_();
}

}  // namespace Zorvik::Match3Core

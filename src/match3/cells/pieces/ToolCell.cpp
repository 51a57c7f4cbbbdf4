/*
 * Shares the skin, the animations and the hit checks among the tool pieces. BeTriggered filters a
 * hit and passes it to the subclass's Hit, which can use HandOver for the label's hit and a
 * delayed death. The look_ table names the template and the clips, so tools differ in looks
 * without code of their own here.
 */
#include "match3/cells/pieces/ToolCell.h"

#include "core/timer/Timer.h"
#include "engine/animation/skeleton/SkeletonAnimation.h"
#include "level/EliminateManager.h"
#include "match3/cells/CellOutLine.h"
#include "match3/cells/CellOutLinePool.h"
#include "match3/cells/skins/SkeletonSkin.h"

namespace Zorvik::Match3Core {

SkeletonSkin& ToolCell::Skeleton() const {
  // The skin must exist and be a SkeletonSkin; callers test skin first.
  return static_cast<SkeletonSkin&>(*skin);
}

void ToolCell::SetInBoard(const Ref<Node>& parent) {
  if (!skin) skin = SkeletonSkin::FromTemplate(look_.templateName, parent, info.ScreenOrderLayer);
  skin->SetTransformParent(parent);
  IdleAnim();
}

void ToolCell::BeTriggered(EliminateReason reason, GridPosition selfPos) {
  if (!IsSpawned() || reason.IsAround() || EliminateManager::Instance().LockBoard()) return;
  // Once firing, a tool takes no further hit unless RemovesUnfired accepts the reason.
  if (isFiring_ && !RemovesUnfired(reason)) return;
  Hit(reason, selfPos);
}

std::function<void()> ToolCell::HandOver(const EliminateReason& reason, GridPosition selfPos) {
  MiddleCell::BeTriggered(reason, selfPos);
  // The label is hit now, but the death waits for the returned call. If the tool has gone back to
  // the pool by then, the use has ended and the call does nothing to its next life.
  return [this, use = Use(), selfPos] {
    if (use.IsAlive()) Die(selfPos);
  };
}

void ToolCell::CompleteAfter(float seconds, std::function<void()> onComplete) {
  // An empty callback schedules nothing.
  if (onComplete) After(*this, seconds, std::move(onComplete));
}

void ToolCell::OnDespawn() {
  MiddleCell::OnDespawn();
  isFiring_ = false;
  ShowOutline(false);
}

void ToolCell::IdleAnim() {
  if (skin) Skeleton().Play(look_.idle, true);
}

void ToolCell::PlayThenIdle(std::string_view animation) {
  if (skin) Skeleton().Play(animation, Use(), [this] { IdleAnim(); });
}

void ToolCell::PlayOverIdle(std::string_view animation) {
  if (skin && Skeleton().skeleton) Skeleton().skeleton->Play(animation, false, 1);
}

void ToolCell::ClickAnim() {
  PlayThenIdle(look_.click);
}

void ToolCell::GenerateAnim() {
  if (skin) skin->SetOrder(info.ScreenOrderLayer);
  PlayThenIdle(look_.generate);
}

void ToolCell::HintAnim(bool play, int) {
  if (!play) {
    ShowOutline(false);
  } else if (Pulse([this] { ShowOutline(false); })) {
    ShowOutline(true);
  }
}

void ToolCell::ShowOutline(bool show) {
  if (!show) {
    CellOutLinePool::Instance().Despawn(std::exchange(outLine_, nullptr));
  } else if (skin && !outLine_) {
    outLine_ = CellOutLinePool::Instance().Spawn(Type(), color, Skeleton().model);
  }
}

}  // namespace Zorvik::Match3Core

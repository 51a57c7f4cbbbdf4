/*
 * A goal's icon: a sprite node that is reused for many flights. Whoever flies it ties timers and
 * tweens to its current use, and Reset ends that use and restores position, scale, order and
 * brightness for the next one. Brightness ramps run on a stepped timer of their own.
 */
#include "match3/rules/goals/GoalObj.h"

#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "match3/board/EliminateCommonRes.h"
#include "match3/cells/SpriteManager.h"

namespace Zorvik::Match3Core {
namespace {

constexpr int kIdleOrder = 61;

}  // namespace

GoalObj::GoalObj(GoalType goalType, const Ref<Node>& parent)
    : goalType(goalType), node(Node::Create(EnumName(goalType), parent)), skin_(node->Add<SpriteRenderer>()) {
  if (IsColored()) skin_->SetMaterial(EliminateCommonRes::Instance().GetMat("CustomCellSprite"));
  skin_->SetSprite(SpriteManager::Instance().GetTargetSprite(goalType));
  node->SetLayer(Layer::UI);
  SetOrder(kIdleOrder);
}

void GoalObj::SetOrder(int order) {
  skin_->SetSortingOrder(order);
}

void GoalObj::SetBrightness(float brightness) {
  brightness_ = brightness;
  skin_->OwnMaterial().SetFloat("_Brightness", brightness);
}

// `frameRatio` must be above zero. Progress adds a fixed interval per step instead of measuring
// time: from 1 to 1.5 in 0.2 s at 10 steps a second gives 1.25, then 1.5.
void GoalObj::DoBrightness(float brightness, float duration, int frameRatio, std::function<void()> onCompleted) {
  const float interval = 1.0f / frameRatio;
  auto step = [=, this, from = brightness_, elapsed = 0.0f]() mutable {
    elapsed += interval;
    SetBrightness(Lerp(from, brightness, Clamp01(elapsed / duration)));
    if (elapsed < duration) return;
    // Removed before the callback, which may start the next ramp and store its timer in this same
    // field; removing it afterwards would stop that new ramp.
    brightnessTimer_.Remove();
    if (onCompleted) onCompleted();
  };
  brightnessTimer_.Remove();
  brightnessTimer_ = After(use_, interval, std::move(step), {.isLoop = true, .isAutoDestory = false});
}

void GoalObj::Reset() {
  // Ended first, so that work tied to the old flight does not carry over into the next use.
  use_.Reset();
  if (!node) return;
  Tween::KillAll(node);
  node->SetLocalPosition(Vec3(0));
  node->SetLocalScale(1);
  SetOrder(kIdleOrder);
  // Skipped at normal brightness, so icons that were never brightened, such as those without the
  // colour material, do not have their material touched.
  if (brightness_ != 1) SetBrightness(1);
}

void GoalObj::Dispose() {
  use_.Reset();
  if (node) node->Destroy();
}

}  // namespace Zorvik::Match3Core

/*
 * Plays one line effect from its start to its return. `Trigger` starts the rocket and smoke
 * animations and moves the two halves in opposite directions. When the flight ends,
 * `DespawnEffect` waits for the smoke, gives the effect back and resets the halves for the next
 * use.
 */
#include "match3/cells/pieces/tool_line_effectCtrl.h"

#include "core/timer/Timer.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "match3/board/MatchGlobalConfig.h"

namespace Zorvik::Match3Core {
namespace {

const RegisterComponent<tool_line_effectCtrl> kRegistration("tool_line_effectCtrl");

constexpr float kRestOffset = 0.45f;
constexpr float kFlightDistance = 18;
constexpr float kSmokeSeconds = 1.3f;

void PlayAll(const std::vector<Ref<Animator>>& animators, std::string_view state) {
  for (const Ref<Animator>& animator : animators) animator->Play(state);
}

}  // namespace

void tool_line_effectCtrl::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("leftOrUpPart", leftOrUpPart_);
  fields("rightOrDownPart", rightOrDownPart_);
  fields("animCtrlSmoke", animCtrlSmoke_);
  fields("animCtrlLittleRocket", animCtrlLittleRocket_);
}

void tool_line_effectCtrl::Trigger(const Ref<EffectObject>& effect, CellType type) {
  PlayAll(animCtrlLittleRocket_, "Rockets_1");
  if (!IsLineTool(type)) {
    Log::Info("Error 传入参数有误：{}", type);
    return;
  }
  PlayAll(animCtrlSmoke_, type == CellType::tool_row ? "Trail_smoke" : "Trail_smoke_Horizontal");

  const float seconds = Tuning().EffectLineFlyTime;
  Tween::MoveLocalY(leftOrUpPart_, kFlightDistance, seconds, Ease::InSine);
  // Both halves fly for the same time, so one callback is enough for the pair. The closure holds a
  // reference to `effect` until then.
  Tween::MoveLocalY(rightOrDownPart_, -kFlightDistance, seconds, Ease::InSine).OnComplete(*this, [this, effect] {
    DespawnEffect(effect);
  });
}

void tool_line_effectCtrl::DespawnEffect(const Ref<EffectObject>& effect) {
  After(*this, kSmokeSeconds, [this, effect] {
    if (effect) effect->DelayDeSpawn(0);
    // The halves end their flight far from the middle, so without this a reused effect would start
    // out there.
    leftOrUpPart_->SetLocalPosition(Vec3(0, -kRestOffset, 0));
    rightOrDownPart_->SetLocalPosition(Vec3(0, kRestOffset, 0));
  });
}

}  // namespace Zorvik::Match3Core

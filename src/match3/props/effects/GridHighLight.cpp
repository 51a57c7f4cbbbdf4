/*
 * Fades a sprite over a cell or a node and runs a callback when the time is up. Init makes the
 * node and works out the step sizes, Show2 rewinds the fade, and each OnFixedUpdate takes one step
 * of time and alpha. If the template or its sprite is missing, the timing and the callback still
 * work.
 */
#include "match3/props/effects/GridHighLight.h"

#include "core/resource/RTemplate.h"
#include "engine/scene/Time.h"
#include "match3/board/Board.h"
#include "match3/board/Grid.h"
#include "match3/board/Managers.h"

namespace Zorvik::Match3Core {
namespace {

constexpr std::string_view kTemplate = "effect_grid_highlight";
constexpr Color kOriginColor{1, 1, 1, GridHighLight::INITIAL_ALPHA};
// A fade step comes on every second physics step.
constexpr float kStepsPerFadeStep = 2;

}  // namespace

void GridHighLight::Init() {
  self_ = RTemplate::Instance().Instantiate(TEMPLATETYPE::Effect, kTemplate);
  if (self_) skin_ = self_->FindDeep<SpriteRenderer>(kTemplate);
  if (skin_) skin_->SetColor(kOriginColor);
  deltaTime_ = kStepsPerFadeStep * Time::kFixedDelta;
  // If the fixed step were 0.02 s, a fade step would last 0.04 s, 0.95 / 0.04 = 23.75 steps would
  // fit, and each would take about 0.021 off the alpha.
  deltaAlpha_ = -INITIAL_ALPHA / (kHighlightTime / deltaTime_);
}

void GridHighLight::Show2(std::function<void()> onCompleted) {
  curAlpha_ = INITIAL_ALPHA;
  duration_ = kHighlightTime;
  SetAlpha(INITIAL_ALPHA);
  onCompleted_ = std::move(onCompleted);
}

void GridHighLight::OnFixedUpdate() {
  duration_ -= deltaTime_;
  if (duration_ < 0) {
    // Moved out before the call, so it runs once even if steps go on, and it may clear or replace
    // onCompleted_ while running.
    if (onCompleted_) std::exchange(onCompleted_, nullptr)();
    return;
  }
  curAlpha_ += deltaAlpha_;
  SetAlpha(curAlpha_);
}

void GridHighLight::SetAlpha(float alpha) {
  if (skin_) skin_->SetColor({1, 1, 1, alpha});
}

void GridHighLight::SetParent(const Ref<Node>& parent, float size) {
  if (!self_) return;
  self_->SetParent(parent);
  self_->SetLocalScale(size);
  self_->SetLocalPosition(Vec3(0));
}

void GridHighLight::SetPos(GridPosition pos) {
  if (pos == GridPosition::none) return;
  IsAttachGrid = true;
  AttachGridPos = pos;
  const Ref<Grid> grid = Managers::board ? Managers::board->FindGrid(pos) : nullptr;
  if (self_ && grid) self_->SetPosition(grid->transform->Position());
}

void GridHighLight::SetPos(const Ref<Node>& target) {
  if (!target) return;
  IsAttachGrid = false;
  AttachPos = target->Position();
  if (self_) self_->SetPosition(AttachPos);
}

void GridHighLight::Dispose() {
  if (self_) self_->Destroy();
}

}  // namespace Zorvik::Match3Core

/*
 * Adds a sine wave and a steady spin to a node's rest values, without a clip. `OnEnable` takes a
 * property for each motion in use, `Update` advances the time and `Apply` writes afresh from the
 * rest, so nothing accumulates. `OnDisable` restores and drops the properties.
 */
#include "engine/animation/IdleMotion.h"

#include <numbers>

#include "engine/animation/ClipRunner.h"
#include "engine/base/Diagnostics.h"
#include "engine/scene/Fields.h"

namespace Engine {
namespace {

const RegisterComponent<IdleMotion> kRegistration("IdleMotion");

template <class T>
void Release(std::optional<Property<T>>& property) {
  if (property) property->Restore();
  property.reset();
}

}  // namespace

void IdleMotion::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("spin", spin_);
  fields("sway", sway_);
  fields("pulse", pulse_);
  fields("drift", drift_);
  fields("bob", bob_);
  fields("twinkle", twinkle_);
  fields("period", period_);
  fields("phase", phase_);
  fields("unscaledTime", unscaledTime_);
}

void IdleMotion::OnEnable() {
  Node& node = GetNode();
  if (drift_ != 0 || bob_ != 0) position_ = Properties::Position(node);
  if (spin_ != 0 || sway_ != 0) angle_ = Properties::Angle(node);
  if (pulse_ != 0) scale_ = Properties::Scale(node);
  if (twinkle_ != 0) alpha_ = Properties::Alpha(node);
  if (twinkle_ != 0 && !alpha_) Diagnostics::ReportMissing("alpha to twinkle", node.Path());
  time_ = 0;
  Apply();
}

void IdleMotion::OnDisable() {
  Release(position_);
  Release(angle_);
  Release(scale_);
  Release(alpha_);
}

void IdleMotion::Update() {
  time_ += AnimationDelta(GetNode(), unscaledTime_);
  Apply();
}

void IdleMotion::Apply() {
  // With a period of 2 and no phase, 0.5 s is a quarter cycle and the wave is at 1. A period of 0
  // or less holds the wave at its phase.
  const double cycles = phase_ + (period_ > 0 ? time_ / period_ : 0);
  const auto wave = static_cast<float>(std::sin(2 * std::numbers::pi * cycles));
  // Wrapped while still a double, so a long run loses no precision as a float: 90 degrees a second
  // for 5 s gives 450, hence 90.
  const auto turn = static_cast<float>(std::fmod(spin_ * time_, 360));
  if (position_) position_->Write(position_->Rest() + Vec2(drift_, bob_) * wave);
  if (angle_) angle_->Write(angle_->Rest() + turn + sway_ * wave);
  if (scale_) scale_->Write(scale_->Rest() * (1 + pulse_ * wave));
  // Only dims when `twinkle_` is positive: at 0.4 the factor runs from 1 at the crest to 0.6 at
  // the trough.
  if (alpha_) alpha_->Write(alpha_->Rest() * (1 - twinkle_ * (1 - wave) / 2));
}

}  // namespace Engine

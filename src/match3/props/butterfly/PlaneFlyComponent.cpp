/*
 * Moves a butterfly effect along a smooth curve to its target, turning and scaling it with its
 * course and height while a separate shadow effect follows. The flight paths are read from the
 * template, and a flight draws one of those made for its heading. On each update the node is
 * placed first and the shadow then derived from it. The shadow is held from the flight's start and
 * returned on completion.
 */
#include "match3/props/butterfly/PlaneFlyComponent.h"

#include "core/util/Collections.h"
#include "engine/base/Xml.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "match3/board/Board.h"
#include "match3/board/Managers.h"
#include "match3/board/MatchGlobalConfig.h"
#include "match3/props/effects/EffectManager.h"

namespace Zorvik::Match3Core {
namespace {

const RegisterComponent<PlaneFlyComponent> kRegistration("PlaneFlyComponent");

constexpr std::string_view kShadowEffect = "E_Kite_Anim_shadow";
constexpr std::size_t kHeadingCount = 8;
constexpr float kPictureAngle = 45;
constexpr float kGroundHeight = 0.02f;

/// 0 on the ground, 1 at the top of a flight.
float Lift(float height) {
  // Heights up to 0.02, the landing below the board included, count as ground. With a maximum of
  // 2, height 1 gives 0.5.
  return height > kGroundHeight ? Clamp01(height / Tuning().butterflyMaxFlyHeight) : 0;
}

}  // namespace

void PlaneFlyComponent::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("firstCurve", firstCurve_);
  fields("planeObject", planeObject_);
}

// A heading may have several paths, which are collected for the random draw. Empty paths are
// refused because the flight reads the last point of its opening.
void PlaneFlyComponent::LoadData(const XmlElement& element) {
  for (const XmlElement& child : element.children) {
    if (child.tag != "path") continue;
    const auto points = child.Require<std::vector<Vec2>>("points");
    if (points.empty()) child.Fail("needs a point");
    openings_[child.Require<FlightPath::Heading>("heading")].push_back(points);
  }
  // The map counts distinct headings, so the lookup in FlySmooth finds an entry whichever way the
  // target lies.
  if (openings_.size() < kHeadingCount) element.Fail("needs a path for every heading");
}

// Undoes what an earlier flight left behind: the turned picture, and the one hidden after landing.
void PlaneFlyComponent::OnEnable() {
  planeObject_->SetLocalAngle(0);
  planeObject_->SetActive(true);
}

void PlaneFlyComponent::OnDisable() {
  flight_.Kill();
}

void PlaneFlyComponent::HidePicture() {
  planeObject_->SetActive(false);
}

// The curve starts at the node's real position; startPosition serves only to find the heading.
Tween PlaneFlyComponent::FlySmooth(GridPosition startPosition, GridPosition targetPosition) {
  const Vec3 start = GetNode().Position();
  const Vec3 target = Managers::board->GetGrid(targetPosition)->transform->Position();
  const auto& openings = openings_.at(FlightPath::HeadingOf(targetPosition - startPosition));
  auto points = FlightPath::Points(start, GetRandomItem(openings), target, Tuning().butterflyMaxFlyHeight);
  points.insert(points.begin(), start);

  // Turns the picture, which points to its upper right, straight up, the direction that
  // FollowCourse counts as 0. The node itself drops from its take-off angle of 45 to 0 below, so
  // the picture appears to keep its direction.
  planeObject_->SetLocalAngle(kPictureAngle);
  oldPosition_ = start;
  // A shadow still held from a flight that did not complete is used again instead of playing a
  // second one.
  if (!shadow_) shadow_ = EffectManager::Instance().PlayEffect(kShadowEffect, start, false, Layer::Effect);
  FollowCourse();

  // The tuning value is a speed, so longer curves take longer.
  flight_ = Tween::MoveAlong(*this, Path::CatmullRom(points), Tuning().ButterflyFlySpeed)
                .SetSpeedBased()
                .SetEase(firstCurve_)
                .OwnedBy(Managers::Level())
                .OnUpdate(*this, [this] { FollowCourse(); })
                .OnComplete(*this, [this] { ReturnShadow(); });
  return flight_;
}

// The direction comes from the step since the last update; without movement the angle is 0.
void PlaneFlyComponent::FollowCourse() {
  Node& node = GetNode();
  const Vec3 position = node.Position();
  node.SetLocalAngle(FlightPath::SignedAngle({0, 1}, Vec2(position) - oldPosition_));
  oldPosition_ = position;
  // Height makes it larger: at board ratio 1, height 0.5 gives scale 1.5 and the landing at -0.1
  // gives 0.9. The shadow is refreshed afterwards because it copies this rotation and scale.
  node.SetLocalScale((position.z + 1) * Managers::board->AdjustBoardRatio());
  RefreshShadow();
}

void PlaneFlyComponent::RefreshShadow() {
  if (!shadow_) return;
  const Node& self = GetNode();
  const float height = self.Position().z;
  Node& shadow = shadow_->GetNode();
  shadow.SetPosition(self.Position() + Vec3(0, CalculateOffsetY(height), 0));
  shadow.SetRotation(self.Rotation());
  shadow.SetLocalScale(self.LocalScale() * CalculateShadowSize(height));
  shadow.Find<SpriteRenderer>("shadow")->SetColor(Color::Black().WithAlpha(CalculateShadowAlpha(height)));
}

// Clears the member as it hands the shadow back, so the next flight plays a new one.
void PlaneFlyComponent::ReturnShadow() {
  EffectManager::Instance().DespawnEffect(kShadowEffect, std::exchange(shadow_, nullptr));
}

// Negative, so the shadow drops further below the butterfly the higher it flies.
float PlaneFlyComponent::CalculateOffsetY(float height) {
  return -Tuning().butterflyMaxFlyOffsetY * Lift(height);
}

float PlaneFlyComponent::CalculateShadowSize(float height) {
  return Lerp(1.0f, Tuning().butterflyMinShadowSize, Lift(height));
}

// Runs from the maximum on the ground to the minimum at the top.
float PlaneFlyComponent::CalculateShadowAlpha(float height) {
  return Lerp(Tuning().butterflyMaxShadowAlpha, Tuning().butterflyMinShadowAlpha, Lift(height));
}

}  // namespace Zorvik::Match3Core

#pragma once

#include <optional>

#include "engine/animation/Property.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Keeps an ornament gently moving about wherever it is put. Disabling it gives the node its rest back.
class IdleMotion final : public Component {
public:
  void Describe(Fields& fields) override;

private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void Apply();

  /// Degrees a second.
  float spin_ = 0;
  // How far each wave swings: in degrees, as a share of the scale, along x and y, and as a share of the alpha.
  float sway_ = 0;
  float pulse_ = 0;
  float drift_ = 0;
  float bob_ = 0;
  float twinkle_ = 0;
  float period_ = 2;
  /// A share of the period.
  float phase_ = 0;
  std::optional<bool> unscaledTime_;

  double time_ = 0;
  std::optional<Property<Vec2>> position_;
  std::optional<Property<float>> angle_;
  std::optional<Property<Vec2>> scale_;
  std::optional<Property<float>> alpha_;
};

}  // namespace Engine

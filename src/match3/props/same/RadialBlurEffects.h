#pragma once

#include <optional>

#include "core/Prelude.h"
#include "engine/render/Material.h"
#include "engine/render/PostEffect.h"

namespace Zorvik::Match3Core {

/// Streaks a camera's picture out from a point. The animator on the same node drives its fields.
class RadialBlurEffects final : public PostEffect {
public:
  /// Switches it on and plays "RadialBlur_Animation" from the start.
  void PlayAnim();
  /// Switches it off.
  void OnEnableSelf() { SetEnabled(false); }

  void OnRenderImage(const std::shared_ptr<RenderTexture>& source, const Gl::Surface& destination) override;
  void Describe(Fields& fields) override;

  float IterationNumber = 15;
  float Intensity = 0.125f;
  /// The point, in fractions of the screen.
  float OffsetX = 0.5f;
  float OffsetY = 0.5f;

private:
  void OnDisable() override { material_.reset(); }

  std::optional<Material> material_;
};

}  // namespace Zorvik::Match3Core

#pragma once

#include <optional>

#include "core/Prelude.h"
#include "engine/render/Material.h"
#include "engine/render/PostEffect.h"

namespace Zorvik::Effect {

/// Makes the bright parts of a camera's picture glow: it keeps what is bright, blurs it over ever smaller pictures and
/// adds it back.
class BloomPostEffect final : public PostEffect {
public:
  static constexpr int BoxDownPreFliterPassId = 0;
  static constexpr int BoxDownPassId = 1;
  static constexpr int BoxUpPassId = 2;
  static constexpr int ApplyBloomPass = 3;
  static constexpr int DebugBloomPass = 4;

  void OnRenderImage(const std::shared_ptr<RenderTexture>& source, const Gl::Surface& destination) override;
  void Describe(Fields& fields) override;

  float Intensity = 1;
  /// Further halvings after the first.
  int Iterations = 1;
  float Threshold = 1;
  /// The share of the threshold over which the glow fades in.
  float SoftThreshold = 0.5f;
  bool DebugMode = false;

private:
  Material& BloomMat();

  std::optional<Material> bloomMat_;
};

}  // namespace Zorvik::Effect

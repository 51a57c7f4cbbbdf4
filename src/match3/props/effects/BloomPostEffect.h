#pragma once

#include "core/Prelude.h"
#include "engine/render/PostEffect.h"

namespace Zorvik::Effect {

class BloomPostEffect final : public PostEffect {
public:
  void OnRenderImage(const std::shared_ptr<RenderTexture>& source, RenderTexture& destination) override;

  float Intensity = 1;
  int Iterations = 1;
  float Threshold = 1;
  float SoftThreshold = 0.5f;
};

}  // namespace Zorvik::Effect

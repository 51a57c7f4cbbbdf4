/*
 * Adds a glow to the camera's picture in four kinds of shader pass. The first keeps the bright
 * parts at half size, the next halve the result step by step, the third kind works back up the
 * same chain, and the last writes to the destination. The chain of temporary pictures lives for
 * one call, while the material is kept between frames.
 */
#include "match3/props/effects/BloomPostEffect.h"

#include <cmath>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Fields.h"

namespace Zorvik::Effect {
namespace {

const RegisterComponent<BloomPostEffect> kRegistration("BloomPostEffect");

constexpr std::string_view kShader = "Quarlo/PostEffect/BloomEffect";
constexpr int kSmallestHeight = 4;
constexpr float kKneeFloor = 0.00001f;

// The standard sRGB curve: 0.5 becomes about 0.214, while 1 stays 1.
float GammaToLinear(float value) {
  return value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
}

}  // namespace

// Built on first use and then kept.
Material& BloomPostEffect::BloomMat() {
  // Without the shader the material copies the picture as it is.
  if (!bloomMat_) bloomMat_.emplace(Assets::Get<Shader>(kShader));
  return *bloomMat_;
}

void BloomPostEffect::OnRenderImage(const std::shared_ptr<RenderTexture>& source, const Gl::Surface& destination) {
  Material& material = BloomMat();
  const float knee = Threshold * SoftThreshold;
  // With threshold 1 and soft threshold 0.5 the knee is 0.5 and the vector about (1, 0.5, 1, 0.5).
  // The small floor avoids a division by zero when the knee is 0.
  material.SetVector("_FilterParam", {Threshold, Threshold - knee, 2 * knee, 0.25f / (knee + kKneeFloor)});
  material.SetFloat("_BloomIntensity", GammaToLinear(Intensity));

  int width = source->Width() / 2;
  int height = source->Height() / 2;
  std::vector<std::shared_ptr<RenderTexture>> chain{RenderTexture::Temporary(width, height)};
  Graphics::Blit(*source, *chain.back(), &material, BoxDownPreFliterPassId);
  // The height is tested before halving: from 540, four iterations give 270, 135, 67 and 33, and a
  // height of 4 still goes to 2.
  for (int i = 1; i <= Iterations && height >= kSmallestHeight; ++i) {
    width /= 2;
    height /= 2;
    chain.push_back(RenderTexture::Temporary(width, height));
    Graphics::Blit(*chain[chain.size() - 2], *chain.back(), &material, BoxDownPassId);
  }
  // Each picture is dropped from the chain once it has been read. A chain of one skips the loop.
  for (auto up = chain.size() - 1; up > 0; --up) {
    Graphics::Blit(*chain[up], *chain[up - 1], &material, BoxUpPassId);
    chain.pop_back();
  }
  // In debug mode the last pass gets the blurred picture without the source.
  if (!DebugMode) material.SetTexture("_SourceTex", source);
  Graphics::Blit(*chain.front(), destination, &material, ApplyBloomPass);
  // The material outlives the frame; the picture is lent only for it.
  material.SetTexture("_SourceTex", nullptr);
}

void BloomPostEffect::Describe(Fields& fields) {
  PostEffect::Describe(fields);
  fields("Intensity", Intensity);
  fields("Iterations", Iterations);
  fields("Threshold", Threshold);
  fields("SoftThreshold", SoftThreshold);
  fields("DebugMode", DebugMode);
}

}  // namespace Zorvik::Effect

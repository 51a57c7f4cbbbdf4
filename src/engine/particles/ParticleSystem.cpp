/*
 * Steps and draws an emitter as a world renderer, both through the same Frame.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"

namespace Engine {
namespace {

const RegisterComponent<ParticleSystem> kRegistration("ParticleSystem");

}  // namespace

void ParticleSystem::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields("color", color_);
  DescribeParticles(fields);
}

void ParticleSystem::LateUpdate() {
  if (IsPlaying()) AdvanceOneFrame(Frame());
}

Affine ParticleSystem::Frame() const {
  // Shrinks the node's axes, so that lengths in design pixels come out in world units.
  return Affine::Of(GetNode().WorldMatrix()).Scaled(1 / Sprite::kDefaultPixelsPerUnit);
}

}  // namespace Engine

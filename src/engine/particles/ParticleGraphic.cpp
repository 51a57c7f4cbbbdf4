/*
 * Steps and draws an emitter as a canvas graphic, with the node's world matrix as its frame, so
 * one design pixel is one canvas unit.
 */
#include "engine/particles/ParticleGraphic.h"

namespace Engine {
namespace {

const RegisterComponent<ParticleGraphic> kRegistration("ParticleGraphic");

}  // namespace

void ParticleGraphic::Draw(DrawList& list) {
  DrawParticles(list, Affine::Of(WorldMatrix()), GetColor(), SharedMaterial().get());
}

void ParticleGraphic::Describe(Fields& fields) {
  Graphic::Describe(fields);
  DescribeParticles(fields);
}

void ParticleGraphic::LateUpdate() {
  if (IsPlaying()) AdvanceOneFrame(Affine::Of(WorldMatrix()));
}

}  // namespace Engine

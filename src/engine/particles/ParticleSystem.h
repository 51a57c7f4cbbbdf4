#pragma once

#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// Particles in the world, at 100 design pixels to the unit. `ParticleEmitter` has what can be done with them.
class ParticleSystem final : public Renderer, public ParticleEmitter {
public:
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }

  void Draw(DrawList& list) override { DrawParticles(list, Frame(), color_, SharedMaterial().get()); }
  void Describe(Fields& fields) override;

private:
  void OnEnable() override { Restart(); }
  void LateUpdate() override;

  Affine Frame() const;

  Color color_;
};

}  // namespace Engine

#pragma once

#include "engine/particles/ParticleEmitter.h"
#include "engine/ui/graphics/Graphic.h"

namespace Engine {

/// Particles in a canvas, born about the node's pivot. `ParticleEmitter` has what can be done with them.
class ParticleGraphic final : public Graphic, public ParticleEmitter {
public:
  ParticleGraphic() { SetRaycastTarget(false); }

  void Draw(DrawList& list) override;
  void Describe(Fields& fields) override;

private:
  void OnEnable() override { Restart(); }
  void LateUpdate() override;
};

}  // namespace Engine

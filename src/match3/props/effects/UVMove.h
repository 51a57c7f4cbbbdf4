#pragma once

#include "core/Prelude.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

namespace Zorvik::Effect {

/// Scrolls the main texture of its renderer's own material by a step each frame, wrapping from past 2 back to 1.
class UVMove final : public Component {
public:
  void Describe(Fields& fields) override;

  bool Run = true;
  bool horizontal = true;
  float horizontalSpeed = 0.01f;
  bool vertical = true;
  float verticalSpeed = 0.01f;

private:
  void Start() override;
  void Update() override;

  Ref<Renderer> render_;
};

}  // namespace Zorvik::Effect

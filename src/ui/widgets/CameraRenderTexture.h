#pragma once

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace Engine {
class RawImage;
}

namespace Zorvik::UI {

/// Has the camera on its node draw into the picture `rawImg`, as sharp as the screen.
class CameraRenderTexture final : public Component {
public:
  void SetRenderRawImage(const Ref<RawImage>& rawImg);

  void Describe(Fields& fields) override;

private:
  void Start() override { Render(); }
  void LateUpdate() override;
  void Render();

  Ref<RawImage> rawImg_;
  glm::ivec2 pixelSize_{0};
};

}  // namespace Zorvik::UI

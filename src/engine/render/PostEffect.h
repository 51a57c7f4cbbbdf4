#pragma once

#include <memory>

#include "engine/render/RenderTexture.h"
#include "engine/render/gl/Surface.h"
#include "engine/scene/Component.h"

namespace Engine {

/// On a camera's node and while enabled, reworks the picture once that camera has drawn. The picture includes what
/// earlier cameras drew into the same target. Several effects run in the order of the node's components.
class PostEffect : public Component {
public:
  /// Must fill `destination`, of the source's size, with `Graphics::Blit`: a picture for the next effect or, for the
  /// frame's last, the camera's target itself.
  virtual void OnRenderImage(const std::shared_ptr<RenderTexture>& source, const Gl::Surface& destination) = 0;
};

}  // namespace Engine

#pragma once

#include <memory>

#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"

namespace Engine {

/// On a camera's node and while enabled, reworks the picture once that camera has drawn. The picture includes what
/// earlier cameras drew into the same target. Several effects run in the order of the node's components.
class PostEffect : public Component {
public:
  /// Must fill `destination`, with `Graphics::Blit`.
  virtual void OnRenderImage(const std::shared_ptr<RenderTexture>& source, RenderTexture& destination) = 0;
};

}  // namespace Engine

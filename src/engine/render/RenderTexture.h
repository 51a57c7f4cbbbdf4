#pragma once

#include <memory>

#include "engine/render/Texture.h"

namespace Engine {

/// A texture that a camera or `Graphics::Blit` draws into. It starts clear.
class RenderTexture final : public Texture {
public:
  RenderTexture(int width, int height);

  /// With as many texels as the screen has real pixels at this moment.
  static std::shared_ptr<RenderTexture> ScreenSized();

  /// One from a pool, holding anything. It returns to the pool when the last pointer to it is dropped.
  static std::shared_ptr<RenderTexture> Temporary(int width, int height);

  /// Called before every frame: frees the temporaries that have not been asked for in a while.
  static void AgeTemporaries();
};

}  // namespace Engine

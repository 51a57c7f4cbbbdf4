#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace Engine {

class Texture;

/// Shows a texture, such as a backdrop or what a camera has drawn. With neither texture nor material it shows nothing.
class RawImage : public Graphic {
public:
  const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
  void SetTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }

  /// The part of the texture that shows, from (0, 0) at its bottom left to (1, 1).
  Rect UvRect() const { return uv_; }
  void SetUvRect(Rect uv) { uv_ = uv; }

  /// One unit for each texel.
  void SetNativeSize();

  void Draw(DrawList& list) override;
  void Describe(Fields& fields) override;

private:
  std::shared_ptr<Texture> texture_;
  Rect uv_{Vec2(0), Vec2(1)};
};

}  // namespace Engine

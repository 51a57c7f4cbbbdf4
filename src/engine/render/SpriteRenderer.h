#pragma once

#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine {

/// Draws a sprite with its pivot at the node.
class SpriteRenderer : public Renderer {
public:
  const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
  /// Null draws nothing.
  void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }

  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  void SetAlpha(float alpha) { color_.a = alpha; }

  bool FlipX() const { return flipX_; }
  bool FlipY() const { return flipY_; }
  void SetFlipX(bool flip) { flipX_ = flip; }
  void SetFlipY(bool flip) { flipY_ = flip; }

  /// Stretches the sprite to a size in world units, keeping its borders. Zero gives it its own size again.
  void SetSlicedSize(Vec2 size) { slicedSize_ = size; }
  /// What it covers in the node's space, before flipping.
  Rect LocalBounds() const;

  void Draw(DrawList& list) override;
  void Describe(Fields& fields) override;

private:
  std::shared_ptr<Sprite> sprite_;
  Color color_;
  bool flipX_ = false;
  bool flipY_ = false;
  Vec2 slicedSize_{0};
};

}  // namespace Engine

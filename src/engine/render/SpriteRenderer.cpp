/*
 * Draws one sprite at its node, at its own size or sliced to a given one. Draw takes the rectangle
 * from LocalBounds, flips it and passes it to the draw list with the node's world matrix.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/assets/Assets.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"

namespace Engine {
namespace {

const RegisterComponent<SpriteRenderer> kRegistration("SpriteRenderer");

}  // namespace

Rect SpriteRenderer::LocalBounds() const {
  if (!sprite_) return {};
  if (slicedSize_ == Vec2(0)) return sprite_->Bounds();
  // Already in world units, so unlike Sprite::Bounds this does not divide by pixelsPerUnit.
  return {-sprite_->pivot * slicedSize_, (1.0f - sprite_->pivot) * slicedSize_};
}

void SpriteRenderer::Draw(DrawList& list) {
  if (!sprite_) return;
  const Vec2 flip{flipX_ ? -1 : 1, flipY_ ? -1 : 1};
  const Rect bounds = LocalBounds();
  // Mirrors around the pivot by negating both corners, which are not put back in order: x from -1
  // to 3 becomes 1 to -3.
  const Rect rect{bounds.min * flip, bounds.max * flip};
  const Mat4& world = GetNode().WorldMatrix();
  if (slicedSize_ == Vec2(0)) {
    list.AddSprite(*sprite_, world, rect, color_, SharedMaterial().get());
  } else {
    // The factor is a design pixel's size in world units, 0.01 at the default of 100.
    list.AddSliced(*sprite_, world, rect, 1 / sprite_->pixelsPerUnit, color_, SharedMaterial().get());
  }
}

void SpriteRenderer::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields("sprite", sprite_);
  fields("color", color_);
  fields("flipX", flipX_);
  fields("flipY", flipY_);
  fields("slicedSize", slicedSize_);
}

}  // namespace Engine

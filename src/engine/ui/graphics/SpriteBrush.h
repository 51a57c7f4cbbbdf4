#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"

namespace Engine {

/// The ways in which an image covers its rectangle with a sprite.
struct SpriteBrush {
  void Stretch() const;
  void Slice(float borderScale) const;
  /// From the top left.
  void Tile(float tileScale) const;
  /// A straight fill uncovers a sprite with borders in its sliced form.
  void Fill(FillMethod method, float amount, float borderScale) const;

  DrawList& list;
  const Sprite& sprite;
  const Material* material;
  const Mat4& world;
  Rect rect;
  Color color;
};

}  // namespace Engine

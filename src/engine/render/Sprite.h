#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/render/Texture.h"

namespace Engine {

/// A named part of a texture.
struct Sprite {
  static constexpr std::string_view kAssetKind = "Sprite";
  static constexpr float kDefaultPixelsPerUnit = 100;

  static std::shared_ptr<Sprite> Load(const AssetSource& source);
  /// The whole texture, a design pixel for each texel. Null for a null texture.
  static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture, Vec2 pivot = Vec2(0.5f));

  /// In world units, around the pivot.
  Rect Bounds() const { return {-pivot * size / pixelsPerUnit, (1.0f - pivot) * size / pixelsPerUnit}; }
  /// The texture coordinates of a point given from (0, 0), the sprite's bottom left, to (1, 1).
  Vec2 UvAt(Vec2 fraction) const { return uv.min + uv.Size() * fraction; }

  std::string name;
  std::shared_ptr<Texture> texture;
  Rect uv{Vec2(0), Vec2(1)};
  /// In design pixels, however many texels it has.
  Vec2 size{0};
  /// The edges that do not stretch when it is sliced, in design pixels.
  Insets border;
  /// From (0, 0) at the bottom left to (1, 1).
  Vec2 pivot{0.5f};
  float pixelsPerUnit = kDefaultPixelsPerUnit;
};

}  // namespace Engine

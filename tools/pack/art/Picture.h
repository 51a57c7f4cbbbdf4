#pragma once

#include <string>
#include <string_view>

#include "engine/assets/Bitmap.h"
#include "pack/support/Files.h"

namespace Pack {

using Engine::Bitmap;

/// Its pictures are also packed at half and at quarter size.
inline constexpr std::string_view kRoleBundle = "rolesprites";
/// The board's pieces, obstacles and their effects.
inline constexpr std::string_view kBoardBundle = "spriteatlas";
/// Each of its pictures is a lossy texture of its own.
inline constexpr std::string_view kLossyBundle = "ui/sprites/webp";
/// Places on a page, and the sizes of role pictures, are multiples of this, so that they stay whole at quarter size.
inline constexpr int kTexelGrid = 4;

constexpr int RoundUpToGrid(int texels) {
  return (texels + kTexelGrid - 1) / kTexelGrid * kTexelGrid;
}

/// One sprite of a sheet.
struct Picture {
  std::string name;
  std::string bundle;
  /// Empty when it has a texture of its own.
  std::string atlas;
  /// The same sprite is at home elsewhere.
  bool isCopy = false;
  /// Its `<Sprite>`, still without a texture and a place in it.
  XmlElement sprite;
  Bitmap::Size texels;
  /// A document that draws just this picture.
  std::string svg;
  /// Its pixels in the cache.
  Path rendered;
};

}  // namespace Pack

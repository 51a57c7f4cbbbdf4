#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/Math.h"

namespace Engine {

/// A straight piece of a closed outline.
struct OutlineEdge {
  Vec2 from;
  Vec2 to;
};

/// A picture of how far each texel is from a shape's outline. It can be drawn sharply at any size and any thickness.
struct DistanceField {
  /// The distances that are told apart, in texels. The value 0 is `kReach` outside, and 255 is `kDepth` inside.
  static constexpr int kReach = 15;
  static constexpr int kDepth = 5;

  /// The outline is in texels and is filled by the non-zero rule; its contours may overlap.
  static DistanceField Of(std::span<const OutlineEdge> outline);

  /// The value, from 0 to 1, of the places that lie `distance` texels outside the outline.
  static constexpr float LevelAt(float distance) { return (kReach - distance) / (kReach + kDepth); }

  /// The bottom left corner in the outline's space.
  Vec2 origin{0};
  int width = 0;
  int height = 0;
  /// Row by row from the top.
  std::vector<std::uint8_t> values;
};

}  // namespace Engine

/*
 * Turns one sprite and one rectangle into draw list calls: stretched, sliced, tiled or partly
 * filled. Fill and Tile work in fractions from 0 to 1, which PartOf applies alike to the rectangle
 * and to the sprite's texture coordinates, so a cut piece keeps its scale.
 */
#include "engine/ui/graphics/SpriteBrush.h"

#include <numbers>

#include "engine/render/Geometry.h"

namespace Engine {
namespace {

constexpr float kMaxTilesPerSide = 100;
constexpr int kOctants = 8;

Rect FilledPart(FillMethod method, float amount) {
  switch (method) {
    case FillMethod::FromRight: return {{1 - amount, 0}, {1, 1}};
    case FillMethod::FromBottom: return {{0, 0}, {1, amount}};
    case FillMethod::FromTop: return {{0, 1 - amount}, {1, 1}};
    // Also reached by the round methods, for which Fill does not use the result.
    default: return {{0, 0}, {amount, 1}};
  }
}

/// Where a hand that has gone `turns` clockwise from twelve meets the edge of the unit square.
Vec2 EdgePoint(float turns) {
  const float angle = turns * 2 * std::numbers::pi_v<float>;
  const Vec2 hand(std::sin(angle), std::cos(angle));
  // Dividing by the longer component pushes the hand out from the circle to the square: an eighth
  // of a turn gives (0.71, 0.71), then (1, 1), the top right corner.
  return 0.5f + 0.5f * hand / std::max(std::abs(hand.x), std::abs(hand.y));
}

// A fan of eight triangles round the centre, with a vertex at every eighth of a turn so that the
// corners are met exactly. Vertices past `amount` collapse onto its end: 0.3 gives 0, 0.125, 0.25,
// 0.3 and then 0.3 again, and the remaining triangles have no area.
void Sweep(const SpriteBrush& brush, float amount, float direction) {
  static constexpr std::uint16_t kFan[] = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6, 0, 6, 7, 0, 7, 8, 0, 8, 9};
  const auto vertexAt = [&](Vec2 fraction) {
    return Vertex{brush.rect.min + brush.rect.Size() * fraction, brush.sprite.UvAt(fraction)};
  };
  std::array<Vertex, kOctants + 2> vertices = {vertexAt(Vec2(0.5f))};
  for (int octant = 0; octant <= kOctants; ++octant) {
    vertices[octant + 1] = vertexAt(EdgePoint(direction * std::min(amount, static_cast<float>(octant) / kOctants)));
  }
  brush.list.AddTriangles(Paint::Of(brush.sprite, brush.material), vertices, kFan, brush.world, brush.color);
}

}  // namespace

void SpriteBrush::Stretch() const {
  list.AddSprite(sprite, world, rect, color, material);
}

void SpriteBrush::Slice(float borderScale) const {
  list.AddSliced(sprite, world, rect, borderScale, color, material);
}

void SpriteBrush::Tile(float tileScale) const {
  // The lower bound keeps a tiny tile from producing a flood of quads, and a tile scale of zero
  // from dividing by zero.
  const Vec2 tile = glm::max(sprite.size * tileScale, rect.Size() / kMaxTilesPerSide);
  const Vec2 count = rect.Size() / tile;
  for (int row = 0; row < count.y; ++row) {
    for (int column = 0; column < count.x; ++column) {
      // The last column and row may be partial: with a count of 2.5 across, column 2 shows 0.5 of
      // its tile. The cut is at the right and at the bottom, as tiling starts at the top left.
      const Vec2 shown = glm::min(count - Vec2(column, row), 1.0f);
      const Rect part{{0, 1 - shown.y}, {shown.x, 1}};
      const Vec2 corner(rect.min.x + column * tile.x, rect.max.y - (row + 1) * tile.y);
      list.AddRect(Paint::Of(sprite, material), world, PartOf({corner, corner + tile}, part), PartOf(sprite.uv, part),
                   color);
    }
  }
}

void SpriteBrush::Fill(FillMethod method, float amount, float borderScale) const {
  if (amount <= 0) return;
  const Rect part = FilledPart(method, amount);
  if (method == FillMethod::Clockwise || method == FillMethod::Anticlockwise) {
    Sweep(*this, amount, method == FillMethod::Clockwise ? 1 : -1);
  } else if (sprite.border == Insets{}) {
    list.AddRect(Paint::Of(sprite, material), world, PartOf(rect, part), PartOf(sprite.uv, part), color);
  } else {
    // Clipping the whole sliced sprite keeps its borders at their size while the fill grows;
    // cutting one stretched quad would distort them.
    list.PushClip(world, PartOf(rect, part));
    Slice(borderScale);
    list.Pop();
  }
}

}  // namespace Engine

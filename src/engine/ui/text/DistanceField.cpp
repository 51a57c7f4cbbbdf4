/*
 * Turns a closed outline into a grid of signed distances stored as bytes. Edge pieces buried where
 * contours overlap are dropped first, since they are not part of the visible border. Each piece
 * that is left lowers the squared distances of the texels near it, and a scanline then tells
 * inside from outside. The squares run from the bottom row up, and the rows are turned over only
 * when the bytes are written.
 */
#include "engine/ui/text/DistanceField.h"

#include <limits>

namespace Engine {
namespace {

/// Edges are judged in pieces of this length, since only a part of one may be buried in another contour.
constexpr float kPieceLength = 4;
// How far to either side of a piece the shape is probed. A gap narrower than this can be stepped
// over, and its edge is then taken for a buried one.
constexpr float kProbeDistance = 0.05f;

struct Crossing {
  float x;
  // 1 where the outline goes up through the line, -1 where it goes down.
  int direction;
};

/// Where an outline crosses one horizontal line.
class Scanline {
public:
  explicit Scanline(std::span<const OutlineEdge> outline) : outline_(outline) {}

  void MoveTo(float y) {
    crossings_.clear();
    for (const auto& [from, to] : outline_) {
      // A point exactly on the line counts as below it, so an outline passing through a corner is
      // crossed once and not twice. Level edges are skipped, which also keeps the division below
      // from meeting zero.
      if ((from.y <= y) == (to.y <= y)) continue;
      crossings_.push_back({Lerp(from.x, to.x, (y - from.y) / (to.y - from.y)), to.y > from.y ? 1 : -1});
    }
  }

  bool IsInside(float x) const {
    int winding = 0;
    // Two overlapping contours of the same direction add up to 2 and stay inside, while a hole
    // drawn the other way gives 1 - 1 = 0.
    for (const Crossing& crossing : crossings_) winding += crossing.x < x ? crossing.direction : 0;
    return winding != 0;
  }

private:
  std::span<const OutlineEdge> outline_;
  std::vector<Crossing> crossings_;
};

/// The pieces of the outline that have the shape on one side only.
std::vector<OutlineEdge> Boundary(std::span<const OutlineEdge> outline) {
  Scanline scanline(outline);
  const auto isInside = [&](Vec2 point) {
    scanline.MoveTo(point.y);
    return scanline.IsInside(point.x);
  };
  std::vector<OutlineEdge> boundary;
  for (const auto& [from, to] : outline) {
    // An edge 10 long gets 3 pieces. One of no length gets none, so a zero vector is never
    // normalized below.
    const int pieces = CeilToInt(glm::distance(from, to) / kPieceLength);
    for (int piece = 0; piece < pieces; ++piece) {
      const Vec2 step = (to - from) / static_cast<float>(pieces);
      const Vec2 start = from + step * static_cast<float>(piece);
      const Vec2 middle = start + step * 0.5f;
      const Vec2 aside = glm::normalize(Vec2(-step.y, step.x)) * kProbeDistance;
      if (!isInside(middle + aside) || !isInside(middle - aside)) boundary.push_back({start, start + step});
    }
  }
  return boundary;
}

/// Lowers the squared distances of the texels near `edge`, which is given relative to the first texel's centre.
void Approach(std::vector<float>& squares, int width, int height, OutlineEdge edge) {
  // Texels outside this box are farther away than the reach, and the starting value already covers
  // them.
  const Vec2 low = glm::min(edge.from, edge.to) - Vec2(DistanceField::kReach);
  const Vec2 high = glm::max(edge.from, edge.to) + Vec2(DistanceField::kReach);
  const int left = std::max(0, CeilToInt(low.x));
  const int right = std::min(width - 1, FloorToInt(high.x));
  const int top = std::min(height - 1, FloorToInt(high.y));
  const Vec2 along = edge.to - edge.from;
  const Vec2 projection = along / std::max(glm::dot(along, along), std::numeric_limits<float>::epsilon());
  for (int y = std::max(0, CeilToInt(low.y)); y <= top; ++y) {
    for (int x = left; x <= right; ++x) {
      const Vec2 offset = Vec2(x, y) - edge.from;
      // The clamp holds the nearest point between the ends of the edge, so texels beyond an end
      // measure to that end.
      const Vec2 gap = offset - along * Clamp01(glm::dot(offset, projection));
      float& square = squares[y * width + x];
      square = std::min(square, glm::dot(gap, gap));
    }
  }
}

}  // namespace

DistanceField DistanceField::Of(std::span<const OutlineEdge> outline) {
  if (outline.empty()) return {};
  Rect bounds{outline.front().from, outline.front().from};
  // In a closed outline each point is the end of some edge, so looking at the ends is enough.
  for (const OutlineEdge& edge : outline) bounds = {glm::min(bounds.min, edge.to), glm::max(bounds.max, edge.to)};

  DistanceField field;
  // A margin of the reach on every side lets the values fade to 0. An outline from x = 2.3 to 9.6
  // gets the origin 2 - 15 = -13 and the width 23 + 15 = 38.
  field.origin = glm::floor(bounds.min) - Vec2(kReach);
  field.width = CeilToInt(bounds.max.x - field.origin.x) + kReach;
  field.height = CeilToInt(bounds.max.y - field.origin.y) + kReach;

  const Vec2 firstCenter = field.origin + 0.5f;
  std::vector<float> squares(field.width * field.height, kReach * kReach);
  for (const auto& [from, to] : Boundary(outline)) {
    Approach(squares, field.width, field.height, {from - firstCenter, to - firstCenter});
  }

  Scanline scanline(outline);
  field.values.reserve(squares.size());
  for (int y = field.height - 1; y >= 0; --y) {
    scanline.MoveTo(firstCenter.y + y);
    for (int x = 0; x < field.width; ++x) {
      const float distance = std::sqrt(squares[y * field.width + x]);
      // Distances inside are negative. On the outline itself the level is 15 / 20 = 0.75, stored
      // as 191.
      const float level = LevelAt(scanline.IsInside(firstCenter.x + x) ? -distance : distance);
      field.values.push_back(static_cast<std::uint8_t>(RoundToInt(Clamp01(level) * 255)));
    }
  }
  return field;
}

}  // namespace Engine

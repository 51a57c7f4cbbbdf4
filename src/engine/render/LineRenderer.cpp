/*
 * Turns a list of points into a ribbon of quads, one for each pair of neighbours. Draw first
 * measures the whole length, then walks the points again and asks CrossSection for the two edge
 * vertices at each. Neighbouring quads share those vertices, so the ribbon has no gap at a corner.
 * Lengths and directions use x and y alone.
 */
#include "engine/render/LineRenderer.h"

#include "engine/assets/Assets.h"
#include "engine/render/Geometry.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"

namespace Engine {
namespace {

const RegisterComponent<LineRenderer> kRegistration("LineRenderer");

/// A sharp corner reaches out at most this many half widths.
constexpr float kMaxMitre = 2;

// A zero step stays zero, as normalizing it would divide by zero. Such steps come up at both ends
// of the line and at repeated points.
Vec2 Direction(Vec2 step) {
  return step == Vec2(0) ? step : glm::normalize(step);
}

}  // namespace

void LineRenderer::SetPosition(int index, Vec3 position) {
  // Points added to fill a gap all take this position: setting index 4 of a list of 2 makes points
  // 2, 3 and 4 equal. A negative index adds nothing, and `at` throws.
  if (index >= std::ssize(positions_)) positions_.resize(index + 1, position);
  positions_.at(index) = position;
}

void LineRenderer::SetWidths(float start, float end) {
  startWidth_ = start;
  endWidth_ = end;
}

void LineRenderer::SetColors(Color start, Color end) {
  startColor_ = start;
  endColor_ = end;
}

void LineRenderer::Draw(DrawList& list) {
  const auto lengthBefore = [&](std::size_t index) {
    return glm::length(Vec2(positions_[index] - positions_[index - 1]));
  };
  float length = 0;
  for (std::size_t index = 1; index < positions_.size(); ++index) length += lengthBefore(index);
  // With fewer than two points, or all of them at one place, there is nothing to draw, and the
  // division by the length below would fail.
  if (length == 0) return;

  const Material* const material = SharedMaterial().get();
  const Paint paint = sprite_ ? Paint::Of(*sprite_, material) : Paint{.material = material};
  float travelled = 0;
  auto from = CrossSection(0, 0);
  for (std::size_t index = 1; index < positions_.size(); ++index) {
    // Widths, colours and the texture follow the distance covered, not the count of points, so
    // unevenly spaced points do not distort them.
    travelled += lengthBefore(index);
    const auto to = CrossSection(index, travelled / length);
    list.AddQuad(paint, {from[0], from[1], to[1], to[0]});
    from = to;
  }
}

std::array<Vertex, 2> LineRenderer::CrossSection(std::size_t index, float along) const {
  const Vec2 point = positions_[index];
  const Vec2 in = Direction(point - Vec2(positions_[index == 0 ? 0 : index - 1]));
  const Vec2 out = Direction(Vec2(positions_[std::min(index + 1, positions_.size() - 1)]) - point);
  const Vec2 tangent = Direction(in + out);
  // Widens a corner so that the ribbon keeps its thickness: at a right angle both products are
  // 0.707, which gives 1.41. Turns sharper than 120 degrees stop at kMaxMitre. At an end of the
  // line one direction is zero, and the larger product, 1, comes from the other.
  const float mitre = 1 / std::max({glm::dot(tangent, in), glm::dot(tangent, out), 1 / kMaxMitre});
  const Vec2 left = Vec2(-tangent.y, tangent.x) * mitre * Lerp(startWidth_, endWidth_, along) * 0.5f;

  const auto edge = [&](Vec2 position, Vec2 fraction) {
    return Vertex{useWorldSpace_ ? position : Project(GetNode().WorldMatrix(), position),
                  sprite_ ? sprite_->UvAt(fraction) : fraction, Lerp(startColor_, endColor_, along)};
  };
  return {edge(point + left, {along, 1}), edge(point - left, {along, 0})};
}

void LineRenderer::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields("positions", positions_);
  fields("useWorldSpace", useWorldSpace_);
  fields("startWidth", startWidth_);
  fields("endWidth", endWidth_);
  fields("startColor", startColor_);
  fields("endColor", endColor_);
  fields("sprite", sprite_);
}

}  // namespace Engine

/*
 * Turns a start, a target and a prepared opening into the points of a curved flight. The caller
 * finds the heading first, picks an opening made for it, and passes that on to get the points with
 * their heights; the functions keep no state.
 */
#include "match3/props/butterfly/FlightPath.h"

namespace Zorvik::Match3Core::FlightPath {
namespace {

/// A target no more than this many grids to the side counts as straight ahead.
constexpr int kMaxSpan = 1;
constexpr float kLeastBendDistance = 2;
constexpr float kLandingHeight = -0.1f;

/// Half way on, and to the side toward which the butterfly is already flying.
Vec2 Bend(Vec2 beforeLast, Vec2 last, Vec2 target) {
  // From (0, 0) over (0, 1) to a target at (2, 1) the angle is about 63 degrees, so the bend lies
  // near (1, 1.35), above the straight line.
  const Vec2 rest = target - last;
  const Vec2 normal(-rest.y, rest.x);
  return last + (rest + normal * SignedAngle(target - beforeLast, last - beforeLast) / 180.0f) / 2.0f;
}

}  // namespace

// Row is tested first: row 2, column 1 gives top, and row 1, column 3 gives right. A way of zero
// ends as topRight.
Heading HeadingOf(GridPosition way) {
  if (way.row != 0 && std::abs(way.column) <= kMaxSpan) return way.row > 0 ? Heading::top : Heading::bottom;
  if (way.column != 0 && std::abs(way.row) <= kMaxSpan) return way.column > 0 ? Heading::right : Heading::left;
  if (way.column >= 0) return way.row >= 0 ? Heading::topRight : Heading::bottomRight;
  return way.row < 0 ? Heading::bottomLeft : Heading::topLeft;
}

std::vector<Vec3> Points(Vec2 start, const std::vector<Vec2>& opening, Vec2 target, float maxHeight) {
  std::vector<Vec3> points;
  for (const Vec2 offset : opening) points.emplace_back(start + offset, 0);
  const Vec2 last = start + opening.back();
  if (glm::distance(last, target) >= kLeastBendDistance) {
    const Vec2 beforeLast = opening.size() > 1 ? start + opening[opening.size() - 2] : start;
    points.emplace_back(Bend(beforeLast, last, target), 0);
  }

  // Heights rise evenly to the peak and fall after it. Three points give peak 2 and heights of 0,
  // 0.5 and 1 times the maximum. The peak is at least 1, so the division holds.
  const auto peak = static_cast<float>((points.size() + 1) / 2);
  for (std::size_t i = 0; i < points.size(); ++i) {
    points[i].z = maxHeight * (1 - std::abs(peak - static_cast<float>(i)) / peak);
  }
  points.emplace_back(target, kLandingHeight);
  return points;
}

float SignedAngle(Vec2 from, Vec2 to) {
  if (from == Vec2(0) || to == Vec2(0)) return 0;
  // The angle from (0, 1) to (1, 0) is -90.
  return glm::degrees(std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to)));
}

}  // namespace Zorvik::Match3Core::FlightPath

/*
 * Turns control points into a polyline with running distances, so that a fraction of the way maps
 * to a point at an even pace. The curve builders sample each cubic into short straight pieces and
 * hand them to the constructor, which measures them once. PointAt then only has to search the
 * distances.
 */
#include "engine/tween/Path.h"

#include "engine/base/Error.h"

namespace Engine {
namespace {

constexpr int kSamplesPerCurve = 24;
constexpr std::size_t kPointsPerCurve = 4;

void AppendCubic(std::vector<Vec3>& samples, Vec3 start, Vec3 firstHandle, Vec3 secondHandle, Vec3 end) {
  for (int i = 0; i <= kSamplesPerCurve; ++i) {
    const float t = static_cast<float>(i) / kSamplesPerCurve;
    const float u = 1 - t;
    samples.push_back(u * u * u * start + 3 * u * t * (u * firstHandle + t * secondHandle) + t * t * t * end);
  }
}

}  // namespace

Path Path::Polyline(std::vector<Vec3> points) {
  return Path(std::move(points));
}

// Fewer than four points give no samples, and the constructor throws.
Path Path::Bezier(const std::vector<Vec3>& points) {
  std::vector<Vec3> samples;
  for (std::size_t i = 0; i + kPointsPerCurve <= points.size(); i += kPointsPerCurve) {
    AppendCubic(samples, points[i], points[i + 1], points[i + 2], points[i + 3]);
  }
  return Path(std::move(samples));
}

Path Path::CatmullRom(const std::vector<Vec3>& points) {
  if (points.size() < 2) return Path(points);
  // A sixth of the span between a point's neighbours; an end point stands in for the neighbour it
  // lacks. For x = 0, 6, 12 the handle at 6 is 12 / 6 = 2.
  const auto handle = [&](std::size_t i) {
    return (points[std::min(i + 1, points.size() - 1)] - points[i == 0 ? 0 : i - 1]) / 6.0f;
  };
  std::vector<Vec3> samples;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    AppendCubic(samples, points[i], points[i] + handle(i), points[i + 1] - handle(i + 1), points[i + 1]);
  }
  return Path(std::move(samples));
}

Path::Path(std::vector<Vec3> points) : points_(std::move(points)), distances_{0} {
  if (points_.empty()) throw Error("a path needs a point");
  for (std::size_t i = 1; i < points_.size(); ++i) {
    distances_.push_back(distances_.back() + glm::distance(points_[i - 1], points_[i]));
  }
}

Vec3 Path::PointAt(float fraction) const {
  const float distance = Clamp01(fraction) * Length();
  // Finding the first distance beyond the target skips pieces of no length, as where two curves
  // meet, so the division below is never by zero. With distances 0, 3, 7, half way is 3.5, an
  // eighth along the second piece.
  const auto next = std::ranges::upper_bound(distances_, distance);
  if (next == distances_.end()) return points_.back();
  const auto i = next - distances_.begin();
  return Lerp(points_[i - 1], points_[i], (distance - distances_[i - 1]) / (distances_[i] - distances_[i - 1]));
}

}  // namespace Engine

/*
 * Samples a Bezier curve into points and moves a target along the polyline through them.
 */
#include "core/util/BezierCurveHelper.h"

namespace Zorvik::BezierCurveHelper {
namespace {

// Each pass blends neighbours and leaves one point fewer: at `t` 0.5, heights 0, 10, 0 become 5,
// 5, then 5. The list is a copy because it is overwritten.
Vec3 PointAt(std::vector<Vec3> points, float t) {
  for (std::size_t count = points.size(); count > 1; --count) {
    for (std::size_t i = 0; i + 1 < count; ++i) points[i] = glm::mix(points[i], points[i + 1], t);
  }
  // Throws when there are no control points.
  return points.at(0);
}

}  // namespace

std::vector<Vec3> GetPathPoints(const std::vector<Vec3>& controlPoints, int segments) {
  std::vector<Vec3> path;
  // Both ends count, so 4 segments give 5 points. With 0 the divisor stays 1 and only the start
  // comes out; a negative number gives an empty path.
  for (int i = 0; i <= segments; ++i)
    path.push_back(PointAt(controlPoints, static_cast<float>(i) / std::max(segments, 1)));
  return path;
}

std::vector<Vec3> GetPathPoints(Vec3 start, Vec3 end, Vec3 center, int segments) {
  return GetPathPoints({start, center, end}, segments);
}

std::vector<Vec3> GetPathPoints(Vec3 start, Vec3 end, Vec3 center1, Vec3 center2, int segments) {
  return GetPathPoints({start, center1, center2, end}, segments);
}

Tween Fly(Vec3 start, Vec3 end, Vec3 center, TweenTarget target, float seconds, int segments) {
  return Tween::MoveAlong(target, Path::Polyline(GetPathPoints(start, end, center, segments)), seconds, Ease::Linear);
}

Tween VictoryGetFly(Vec3 start, Vec3 end, Vec3 center, TweenTarget target, float seconds, int segments) {
  return Tween::MoveAlongLocal(target, Path::Polyline(GetPathPoints(start, end, center, segments)), seconds,
                               Ease::Linear);
}

}  // namespace Zorvik::BezierCurveHelper

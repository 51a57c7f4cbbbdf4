/*
 * Samples curves into lists of points that a polyline tween can follow. Bonus runs a cubic curve
 * through two computed handles, and Gift a quadratic curve with one handle off to the side. Both
 * include the two endpoints.
 */
#include "level/flight/FlightPaths.h"

namespace Zorvik::FlightPaths {
namespace {

constexpr int kGiftResolution = 20;

Vec3 Lerp(Vec3 from, Vec3 to, float t) {
  return from + (to - from) * t;
}

// Repeated interpolation between neighbours; `p` must hold four points.
Vec3 Cubic(const std::vector<Vec3>& p, float t) {
  const Vec3 a = Lerp(p[0], p[1], t);
  const Vec3 b = Lerp(p[1], p[2], t);
  const Vec3 c = Lerp(p[2], p[3], t);
  return Lerp(Lerp(a, b, t), Lerp(b, c, t), t);
}

Vec3 Quadratic(Vec3 from, Vec3 handle, Vec3 to, float t) {
  return Lerp(Lerp(from, handle, t), Lerp(handle, to, t), t);
}

}  // namespace

std::vector<Vec3> BonusHandles(Vec3 o, Vec3 d) {
  // From (0, 0) to (10, 20) the handles are (17.6, 2.9) and (9.2, -3).
  return {{d.y + (o.y - d.y) * 0.12f, d.x + (o.x - d.x) * 0.71f, 0},
          {d.y + (o.y - d.y) * 0.54f, d.x + (o.x - d.x) * 1.3f, 0}};
}

std::vector<Vec3> Bonus(Vec3 origin, Vec3 destination, int resolution) {
  const std::vector<Vec3> handles = BonusHandles(origin, destination);
  const std::vector<Vec3> control = {origin, handles[0], handles[1], destination};
  std::vector<Vec3> points;
  // The resolution must be above zero, since it divides the index.
  for (int i = 0; i <= resolution; ++i) points.push_back(Cubic(control, static_cast<float>(i) / resolution));
  return points;
}

std::vector<Vec3> Gift(Vec3 origin, Vec3 destination, bool toLeft, float bend, float start) {
  const Vec3 d = destination - origin;
  const Vec3 base = origin + d * start;
  const float side = toLeft ? 1.f : -1.f;
  // The offset is the travel vector turned by a right angle. From (0, 0) to (10, 0), to the left
  // with bend 0.5 and start 0.2, the handle is (2, 5).
  const Vec3 handle{base.x - side * d.y * bend, base.y + side * d.x * bend, origin.z};
  std::vector<Vec3> points;
  for (int i = 0; i <= kGiftResolution; ++i) {
    points.push_back(Quadratic(origin, handle, destination, static_cast<float>(i) / kGiftResolution));
  }
  return points;
}

}  // namespace Zorvik::FlightPaths

#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace Engine {

/// A way through space that is travelled at an even pace. It begins at its first point, not where the traveller is.
class Path {
public:
  static Path Polyline(std::vector<Vec3> points);
  /// Cubic curves of four points each: start, two handles, end. Points left over are ignored.
  static Path Bezier(const std::vector<Vec3>& points);
  /// A smooth way through every point.
  static Path CatmullRom(const std::vector<Vec3>& points);

  float Length() const { return distances_.back(); }
  /// `fraction` of the length along, held within 0 and 1.
  Vec3 PointAt(float fraction) const;

private:
  explicit Path(std::vector<Vec3> points);

  std::vector<Vec3> points_;
  std::vector<float> distances_;
};

}  // namespace Engine

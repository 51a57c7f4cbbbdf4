#pragma once

#include "engine/base/Math.h"

namespace Engine {

/// Where something flat lies within its parent. The rotation is in degrees, anticlockwise.
struct Placement {
  Vec2 position{0};
  float rotation = 0;
  Vec2 scale{1};
};

/// A transform of the plane: where the axes and the origin go.
struct Affine {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{0};

  static Affine Of(const Placement& placement) {
    const float angle = glm::radians(placement.rotation);
    const Vec2 right(std::cos(angle), std::sin(angle));
    return {right * placement.scale.x, Vec2(-right.y, right.x) * placement.scale.y, placement.position};
  }

  /// What the matrix does to x and y.
  static Affine Of(const Mat4& matrix) { return {matrix[0], matrix[1], matrix[3]}; }
  Mat4 ToMatrix() const { return {Vec4(x, 0, 0), Vec4(y, 0, 0), Vec4(0, 0, 1, 0), Vec4(origin, 0, 1)}; }

  Affine Scaled(float factor) const { return {x * factor, y * factor, origin}; }
  Vec2 Direction(Vec2 vector) const { return x * vector.x + y * vector.y; }
  Vec2 Point(Vec2 point) const { return Direction(point) + origin; }
  Affine operator*(const Affine& inner) const { return {Direction(inner.x), Direction(inner.y), Point(inner.origin)}; }

  /// The point that this transform takes to `point`; the origin when it flattens the plane.
  Vec2 InversePoint(Vec2 point) const {
    const float area = x.x * y.y - x.y * y.x;
    const Vec2 offset = point - origin;
    return area == 0 ? Vec2(0) : Vec2(offset.x * y.y - offset.y * y.x, offset.y * x.x - offset.x * x.y) / area;
  }
};

}  // namespace Engine

#pragma once

#include "engine/base/Math.h"

namespace Engine {

struct Sprite;

/// Where a point of the plane z = 0 lands, seen along z.
inline Vec2 Project(const Mat4& matrix, Vec2 point) {
  return Vec2(matrix[0]) * point.x + Vec2(matrix[1]) * point.y + Vec2(matrix[3]);
}

inline Rect PartOf(const Rect& whole, const Rect& fractions) {
  return {whole.min + whole.Size() * fractions.min, whole.min + whole.Size() * fractions.max};
}

/// What `Project` does, as a matrix that leaves z alone.
Mat4 Flatten(const Mat4& matrix);
/// Takes the square from 0 to 1 to `rect`.
Mat4 UnitSquareTo(const Rect& rect);
/// The box around a projected rectangle.
Rect BoundsOf(const Mat4& matrix, const Rect& rect);

/// The middle of nine slices, in fractions from the bottom left.
struct NineSlice {
  Rect inRect;
  Rect inSprite;
};

/// With a `borderScale` of zero the middle is everything.
NineSlice Slice(const Sprite& sprite, const Rect& rect, float borderScale);

}  // namespace Engine

/*
 * Works in the plane z = 0 as seen along z, so matrices and boxes drop depth, and nine-slice
 * borders become fractions of a rectangle and its sprite.
 */
#include "engine/render/Geometry.h"

#include "engine/render/Sprite.h"

namespace Engine {

Mat4 Flatten(const Mat4& matrix) {
  return {Vec4(Vec2(matrix[0]), 0, 0), Vec4(Vec2(matrix[1]), 0, 0), Vec4(0, 0, 1, 0), Vec4(Vec2(matrix[3]), 0, 1)};
}

Mat4 UnitSquareTo(const Rect& rect) {
  return {Vec4(rect.Width(), 0, 0, 0), Vec4(0, rect.Height(), 0, 0), Vec4(0, 0, 1, 0), Vec4(rect.min, 0, 1)};
}

Rect BoundsOf(const Mat4& matrix, const Rect& rect) {
  const Vec2 center = Project(matrix, rect.Center());
  // Absolute values keep this positive under rotation, mirroring or a reversed rectangle.
  const Vec2 reach = (glm::abs(Vec2(matrix[0]) * rect.Width()) + glm::abs(Vec2(matrix[1]) * rect.Height())) * 0.5f;
  return {center - reach, center + reach};
}

NineSlice Slice(const Sprite& sprite, const Rect& rect, float borderScale) {
  constexpr float kTiny = 1e-6f;
  const Rect whole{Vec2(0), Vec2(1)};
  if (borderScale <= 0) return {whole, whole};

  const Vec2 low{sprite.border.left, sprite.border.bottom};
  const Vec2 high{sprite.border.right, sprite.border.top};
  const auto middleOf = [&](Vec2 size) {
    // Borders of 10 and 10 on a length of 10 raise it to 20, giving 0.5 and 0.5: an empty middle.
    size = glm::max(size, glm::max(low + high, kTiny));
    return Rect{low / size, 1.0f - high / size};
  };
  return {middleOf(glm::abs(rect.Size()) / borderScale), middleOf(sprite.size)};
}

}  // namespace Engine

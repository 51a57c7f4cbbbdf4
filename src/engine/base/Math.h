/*
 * Small value types for colours, rectangles and insets, with the blending, rounding and point
 * transforms used on them, built on glm's vectors and matrices.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;

/// Red, green, blue and straight alpha, each from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  /// From 0xRRGGBB.
  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    // 0xFF8000 gives red 1, green 128 / 255 (about 0.5) and blue 0.
    return {(rgb >> 16 & 0xFF) / 255.0f, (rgb >> 8 & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
  }
  static constexpr Color White() { return {}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Tints channel by channel; white changes nothing.
  constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  bool operator==(const Color&) const = default;
};

/// An axis-aligned rectangle; y grows upward.
struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  Vec2 Size() const { return max - min; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  // The min edges are inside and the max edges outside, so two rectangles that share an edge never
  // both contain a point on it.
  bool Contains(Vec2 point) const { return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y; }
  // Without overlap the result is inside out: 0 to 1 with 2 to 3 gives min 2 and max 1, which
  // `IsEmpty` reports as empty.
  Rect Intersect(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  bool operator==(const Rect&) const = default;
};

/// Distances from the four edges of a rectangle.
struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;

  bool operator==(const Insets&) const = default;
};

constexpr float Clamp01(float value) {
  return std::clamp(value, 0.0f, 1.0f);
}

/// Not clamped: eases overshoot.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

// `Color` has no + or -, so the template cannot serve it. Channels can leave 0 to 1 when `t` does.
constexpr Color Lerp(const Color& from, const Color& to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

/// Halves go to the even neighbour.
inline int RoundToInt(float value) {
  // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
  return static_cast<int>(std::lrint(value));
}

inline int FloorToInt(float value) {
  // The value is already whole when it is rounded, so -0.5 gives -1.
  return RoundToInt(std::floor(value));
}

inline int CeilToInt(float value) {
  return RoundToInt(std::ceil(value));
}

inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) {
  // The 1 lets the matrix's translation apply. The resulting w is dropped without a divide, so
  // perspective is not applied.
  return matrix * Vec4(point, 1);
}

}  // namespace Engine

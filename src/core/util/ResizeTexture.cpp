/*
 * Walks over the target's pixels, maps each to a place in the source and lets the chosen filter
 * read the colour there. Source reads go through `Texel`, which turns the row count over and holds
 * coordinates within the far edges. The target is filled in the same bottom-up order, and one flip
 * at the end sets it upright.
 */
#include "core/util/GameUtils.h"
#include "engine/assets/Bitmap.h"

namespace Zorvik::GameUtils {
namespace {

/// Rows count from the bottom, as in a texture. Beyond the edge lies the edge's own pixel.
Vec4 Texel(const Bitmap& source, int x, int y) {
  const Pixel pixel = source.At(std::min(x, source.Width() - 1), std::max(source.Height() - 1 - y, 0));
  return {pixel.r, pixel.g, pixel.b, pixel.a};
}

Vec4 Bilinear(const Bitmap& source, Vec2 at) {
  const auto along = [&](int row) {
    // At 1.25 this mixes 75% of column 1 with 25% of column 2. At a whole number both columns are
    // the same.
    return Lerp(Texel(source, FloorToInt(at.x), row), Texel(source, CeilToInt(at.x), row), glm::fract(at.x));
  };
  return Lerp(along(FloorToInt(at.y)), along(CeilToInt(at.y)), glm::fract(at.y));
}

Vec4 Average(const Bitmap& source, Vec2 at, Vec2 box) {
  const glm::ivec2 from = glm::max(glm::floor(at - box / 2.0f), Vec2(0));
  const glm::ivec2 to = glm::min(glm::ceil(at + box / 2.0f), Vec2(source.Width(), source.Height()));
  Vec4 sum(0);
  for (int y = from.y; y < to.y; ++y) {
    for (int x = from.x; x < to.x; ++x) sum += Texel(source, x, y);
  }
  // The box covers at least one pixel, since `at` lies inside the source and `box` is above zero,
  // so the divisor is not 0.
  return sum / static_cast<float>((to.x - from.x) * (to.y - from.y));
}

Vec4 Sample(const Bitmap& source, ImageFilterMode filter, Vec2 at, Vec2 ratio) {
  if (filter == ImageFilterMode::Biliner) return Bilinear(source, at);
  if (filter == ImageFilterMode::Average) return Average(source, at, ratio);
  return Texel(source, RoundToInt(at.x), RoundToInt(at.y));
}

Pixel ToPixel(Vec4 color) {
  const auto channel = [](float value) { return static_cast<std::uint8_t>(RoundToInt(value)); };
  return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

}  // namespace

Bitmap ResizeTexture(const Bitmap& source, ImageFilterMode filter, Vec2 newSize) {
  Bitmap target(RoundToInt(newSize.x), RoundToInt(newSize.y));
  // Also keeps a size that rounds to 0 out of the division below.
  if (source.IsEmpty() || target.IsEmpty()) return target;
  const Vec2 ratio = Vec2(source.Width(), source.Height()) / Vec2(target.Width(), target.Height());
  for (int y = 0; y < target.Height(); ++y) {
    for (int x = 0; x < target.Width(); ++x)
      target.At(x, y) = ToPixel(Sample(source, filter, Vec2(x, y) * ratio, ratio));
  }
  target.FlipVertically();
  return target;
}

}  // namespace Zorvik::GameUtils

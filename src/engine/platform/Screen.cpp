/*
 * Fits the game's fixed screen into real areas, and takes points of a window, where the picture is
 * centred, back to that screen.
 */
#include "engine/platform/Screen.h"

namespace Engine::Screen {
namespace {

glm::ivec2 pixelSize = kDefaultPixelSize;

}  // namespace

glm::ivec2 PixelSize() {
  return pixelSize;
}

void SetPixelSize(glm::ivec2 size) {
  pixelSize = glm::max(size, 1);
}

glm::ivec2 Fit(glm::ivec2 area) {
  const Vec2 scales = Vec2(area) / Size();
  // An area of 1080 x 960 has scales 1 and 0.5, and the lower gives 540 x 960.
  return glm::max(glm::ivec2(glm::round(Size() * std::min(scales.x, scales.y))), 1);
}

Vec2 FromWindow(Vec2 point, glm::ivec2 windowSize) {
  const Vec2 picture = Fit(windowSize);
  const Vec2 fromTop = (point - (Vec2(windowSize) - picture) * 0.5f) * Size() / picture;
  return {fromTop.x, kHeight - fromTop.y};
}

}  // namespace Engine::Screen

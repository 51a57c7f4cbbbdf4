#pragma once

#include "engine/base/Math.h"

/// The screen as the game sees it: always the same size, with y up from the bottom left, whatever the window's size.
namespace Engine::Screen {

inline constexpr int kWidth = 1080;
inline constexpr int kHeight = 1920;
inline constexpr glm::ivec2 kDefaultPixelSize{540, 960};

inline Vec2 Size() {
  return {kWidth, kHeight};
}

/// How many real pixels the picture has. It matters only to render targets and glyphs.
glm::ivec2 PixelSize();
void SetPixelSize(glm::ivec2 size);

/// Real pixels for each pixel of the game's screen.
inline float PixelScale() {
  return static_cast<float>(PixelSize().y) / kHeight;
}

/// The largest size of the screen's shape that fits in `area`; never empty.
glm::ivec2 Fit(glm::ivec2 area);

/// Where a point of a letterboxed window, counted from its top left, lies on the screen. It may lie outside.
Vec2 FromWindow(Vec2 point, glm::ivec2 windowSize);

}  // namespace Engine::Screen

#pragma once

#include "core/Prelude.h"
#include "engine/base/Enum.h"

namespace Zorvik::Match3Core {

// Red heart, green leaf, blue drop, yellow star, purple flower and orange shell.
ENGINE_ENUM(ColorType, none = -1, color0, color1, color2, color3, color4, color5);

inline constexpr int kColorCount = 6;

/// One of the six colours.
constexpr bool IsColor(ColorType color) {
  return color >= ColorType::color0 && color <= ColorType::color5;
}

}  // namespace Zorvik::Match3Core

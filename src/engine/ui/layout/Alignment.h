#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Math.h"

namespace Engine {

/// Where something sits in a box that is larger than it.
ENGINE_ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// The share of the spare room that goes to the left of the content (x) and above it (y).
inline Vec2 LeadingShare(Alignment alignment) {
  return Vec2(ToInt(alignment) % 3, ToInt(alignment) / 3) * 0.5f;
}

}  // namespace Engine

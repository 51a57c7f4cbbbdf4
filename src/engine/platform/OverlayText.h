#pragma once

#include <string_view>

#include "engine/base/Math.h"

/// Text over the whole game, for read-outs. It takes no touches.
namespace Engine::OverlayText {

/// Shows the text for this frame only: call it from `Update`. `topLeft` is counted from the screen's top left.
void Draw(std::string_view text, Vec2 topLeft, float fontSize, Color color);

}  // namespace Engine::OverlayText

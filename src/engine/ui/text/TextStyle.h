#pragma once

#include <optional>

#include "engine/ui/layout/Alignment.h"
#include "engine/ui/text/Font.h"

namespace Engine {

/// What a text that is too large for its box shrinks to: nothing, the box's width, or its width and height.
ENGINE_ENUM(TextFit, None, Width, Box);

/// How characters are arranged in a box.
struct TextFormat {
  Alignment alignment = Alignment::Center;
  bool wrap = false;
  TextFit fit = TextFit::Width;
  /// A factor on the distance between lines.
  float lineSpacing = 1;

  bool operator==(const TextFormat&) const = default;
};

/// What is drawn around and in the letters. Lengths shrink with the text.
struct TextEffects {
  /// At most a sixth of the font size shows.
  float outlineWidth = 0;
  Color outlineColor = Color::Black();
  /// Where a copy of the outlined letters lies behind them; zero for none.
  Vec2 shadowOffset{0};
  /// The outline's colour unless given.
  std::optional<Color> shadowColor;
  /// The letters blend from the text's colour to this one at the baseline.
  std::optional<Color> bottomColor;
};

}  // namespace Engine

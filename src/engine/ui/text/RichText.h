#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace Engine {

/// One character with what the tags around it say.
struct StyledCharacter {
  char32_t code = 0;
  float size = 0;
  bool isBold = false;
  std::optional<Color> color;
};

/// No text shows more than this, so that a runaway line cannot stall the game.
constexpr int kMaxTextCharacters = 16384;

/// Reads `<color=#RGB|#RRGGBB|#RRGGBBAA|name>`, `<size=N>` and `<b>`, nested in any way. A tag that is never closed
/// holds to the end; `<<` is one `<` that opens no tag; anything else between angle brackets is ordinary text.
std::vector<StyledCharacter> ParseRichText(std::string_view text, float fontSize);
std::vector<StyledCharacter> ParsePlainText(std::string_view text, float fontSize);

/// Text from outside (what a player typed) put into a rich text, so that it shows as it stands and styles nothing.
std::string EscapeRichText(std::string_view text);

}  // namespace Engine

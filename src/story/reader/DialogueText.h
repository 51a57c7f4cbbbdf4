#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"

namespace Zorvik::UI {

/// What a line shows in place of "{name}" when the player has given the main role no name.
inline constexpr std::string_view kUnknownName = "Unknow";

/// What heads the heroine's lines when the player has given her no name.
inline constexpr std::string_view kNamelessHeroine = "You";

/// Every "{name}" in `line` replaced by `name`. The name is never read as a pattern or a format.
std::string ReplaceName(std::string_view line, std::string_view name);

/// A line as the reader shows it: "{name}" stands for the name the player gave the main role, without the blanks
/// around it, or for `kUnknownName` when there is none.
std::string WithGivenName(std::string_view line, std::string_view givenName);

/// The name tab's upper case: ASCII and the Latin letters of Western and Central European names.
std::string UpperCase(std::string_view text);

/// Seconds that typing a line of `characters` takes: 0.2 s, and up to 0.6 s more for the first hundred.
float TypingSeconds(int characters);

/// How many characters have appeared after `elapsed` of `total` seconds; never more than `characters`.
int TypedCharacters(float elapsed, float total, int characters);

}  // namespace Zorvik::UI

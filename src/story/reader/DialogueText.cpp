/*
 * Prepares a line of dialogue for display and works out how fast it is typed. The text functions
 * put the player's name in and make upper case; TypingSeconds gives the duration that
 * TypedCharacters can take as its total. All of them depend on their arguments alone and keep no
 * state.
 */
#include "story/reader/DialogueText.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Strings.h"
#include "engine/base/Utf8.h"

namespace Zorvik::UI {
namespace {

constexpr std::string_view kNameMark = "{name}";
constexpr float kShortestSeconds = 0.2f;
constexpr float kLongestSeconds = 0.8f;
constexpr float kCharactersForLongest = 100;

/// Pairs of capital and small letter stand side by side in Latin Extended-A; which of the two comes first changes
/// twice in the block.
bool IsSmallOfPair(char32_t c) {
  const bool odd = (c & 1) != 0;
  if (c >= 0x0100 && c <= 0x0137) return odd;
  // Here the even code is the small letter: U+0142 is small and its capital is U+0141. Codes
  // between the ranges, such as U+0138 and U+0149, have no neighbour as capital and stay as they
  // are.
  if (c >= 0x0139 && c <= 0x0148) return !odd;
  if (c >= 0x014A && c <= 0x0177) return odd;
  if (c >= 0x0179 && c <= 0x017E) return !odd;
  return false;
}

char32_t UpperOf(char32_t c) {
  constexpr char32_t kCaseShift = 0x20;
  constexpr char32_t kDivision = 0x00F7;
  constexpr char32_t kSmallYDiaeresis = 0x00FF;
  constexpr char32_t kCapitalYDiaeresis = 0x0178;
  // The division sign lies among the small letters but is none, so it is left out.
  if ((c >= U'a' && c <= U'z') || (c >= 0x00E0 && c <= 0x00FE && c != kDivision)) return c - kCaseShift;
  if (c == kSmallYDiaeresis) return kCapitalYDiaeresis;
  return IsSmallOfPair(c) ? c - 1 : c;
}

}  // namespace

std::string ReplaceName(std::string_view line, std::string_view name) {
  std::string result;
  result.reserve(line.size());
  for (std::size_t from = 0;;) {
    const std::size_t at = line.find(kNameMark, from);
    // Without a further mark `at` is npos, and substr cuts the huge length down to the rest of the
    // line. The search runs over `line` and not `result`, so a name that itself contains "{name}"
    // is not replaced again.
    result.append(line.substr(from, at - from));
    if (at == std::string_view::npos) return result;
    result.append(name);
    from = at + kNameMark.size();
  }
}

std::string WithGivenName(std::string_view line, std::string_view givenName) {
  const std::string_view name = Trim(givenName);
  return ReplaceName(line, name.empty() ? kUnknownName : name);
}

std::string UpperCase(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  while (!text.empty()) Utf8::Append(result, UpperOf(Utf8::TakeFirst(text)));
  return result;
}

float TypingSeconds(int characters) {
  // 50 characters give a share of 0.5 and so 0.5 s; 250 are held at 0.8 s.
  const float share = std::clamp(static_cast<float>(characters) / kCharactersForLongest, 0.0f, 1.0f);
  return kShortestSeconds + share * (kLongestSeconds - kShortestSeconds);
}

int TypedCharacters(float elapsed, float total, int characters) {
  // A total of zero or less shows the whole line at once and keeps the division below from running
  // on zero.
  if (total <= 0 || elapsed >= total) return characters;
  const int typed = static_cast<int>(std::floor(elapsed / total * static_cast<float>(characters)));
  return std::clamp(typed, 0, characters);
}

}  // namespace Zorvik::UI

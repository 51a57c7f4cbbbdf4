#include "story/reader/DialogueText.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Strings.h"

namespace Zorvik::UI {
namespace {

constexpr std::string_view kNameMark = "{name}";
constexpr float kShortestSeconds = 0.2f;
constexpr float kLongestSeconds = 0.8f;
constexpr float kCharactersForLongest = 100;

}  // namespace

std::string ReplaceName(std::string_view line, std::string_view name) {
  std::string result;
  result.reserve(line.size());
  for (std::size_t from = 0;;) {
    const std::size_t at = line.find(kNameMark, from);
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

float TypingSeconds(int characters) {
  const float share = std::clamp(static_cast<float>(characters) / kCharactersForLongest, 0.0f, 1.0f);
  return kShortestSeconds + share * (kLongestSeconds - kShortestSeconds);
}

int TypedCharacters(float elapsed, float total, int characters) {
  if (total <= 0 || elapsed >= total) return characters;
  const int typed = static_cast<int>(std::floor(elapsed / total * static_cast<float>(characters)));
  return std::clamp(typed, 0, characters);
}

}  // namespace Zorvik::UI

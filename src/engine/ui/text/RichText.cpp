/*
 * Turns a string into characters that each carry their own size, boldness and colour. One loop
 * serves rich and plain text: it takes an escaped bracket, a tag or a character off the front
 * until the string is empty or the limit is reached. Tags produce no characters; they change the
 * stacks and the bold count from which the following characters take their style.
 */
#include "engine/ui/text/RichText.h"

#include <charconv>
#include <string>
#include <utility>

#include "engine/base/Strings.h"
#include "engine/base/Utf8.h"

namespace Engine {
namespace {

constexpr std::size_t kMaxTagLength = 24;
constexpr std::string_view kEscapedOpening = "<<";
constexpr float kMaxTagSize = 500;

constexpr std::pair<std::string_view, Color> kNamedColors[] = {
    {"white", Color::White()},        {"black", Color::Black()},        {"red", Color::Hex(0xFF0000)},
    {"green", Color::Hex(0x008000)},  {"blue", Color::Hex(0x0000FF)},   {"yellow", Color::Hex(0xFFFF00)},
    {"orange", Color::Hex(0xFFA500)}, {"purple", Color::Hex(0x800080)}, {"grey", Color::Hex(0x808080)}};

std::optional<Color> ParseHexColor(std::string_view spelling) {
  std::string digits(spelling);
  // `F80` is doubled to `FF8800` and then gets `FF` as its alpha, which gives 0xFF8800 and 1.0
  // below. Whatever is not 8 digits long by then is refused.
  if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
  if (digits.size() == 6) digits += "FF";
  std::uint32_t rgba = 0;
  const char* const end = digits.data() + digits.size();
  if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) return std::nullopt;
  return Color::Hex(rgba >> 8, (rgba & 0xFF) / 255.0f);
}

std::optional<Color> ParseTagColor(std::string_view spelling) {
  if (spelling.starts_with('#')) return ParseHexColor(spelling.substr(1));
  for (const auto& [name, color] : kNamedColors) {
    if (name == spelling) return color;
  }
  return std::nullopt;
}

/// The tags that are open at one place in the text.
class OpenTags {
public:
  /// Takes a tag off the front of `text` if one stands there.
  bool TakeTag(std::string_view& text) {
    if (!text.starts_with('<')) return false;
    // The `>` must stand within the first 24 bytes, so a lone `<` is given up early and shown as
    // text.
    const std::size_t end = text.substr(0, kMaxTagLength).find('>');
    if (end == std::string_view::npos || !Apply(text.substr(1, end - 1))) return false;
    text.remove_prefix(end + 1);
    return true;
  }

  StyledCharacter Style(char32_t code, float fontSize) const {
    return {code, sizes_.empty() ? fontSize : sizes_.back(), boldDepth_ > 0,
            colors_.empty() ? std::nullopt : std::optional(colors_.back())};
  }

private:
  bool Apply(std::string_view tag) {
    if (tag == "b" || tag == "/b") {
      // Held at 0, so that a stray `</b>` does not cancel the next `<b>`.
      boldDepth_ = std::max(0, boldDepth_ + (tag == "b" ? 1 : -1));
      return true;
    }
    if (tag == "/color") return Close(colors_);
    if (tag == "/size") return Close(sizes_);
    // Without a `=`, `find` gives `npos` and adding 1 wraps to 0, so `value` is the whole tag and
    // `substr` cannot throw.
    const std::string_view value = tag.substr(tag.find('=') + 1);
    if (tag.starts_with("color=")) return Open(colors_, ParseTagColor(value));
    const auto size = tag.starts_with("size=") ? ParseNumber<float>(value) : std::nullopt;
    return size && Open(sizes_, std::optional(std::clamp(*size, 1.0f, kMaxTagSize)));
  }

  template <class T>
  static bool Open(std::vector<T>& stack, std::optional<T> value) {
    if (value) stack.push_back(*value);
    return value.has_value();
  }

  static bool Close(auto& stack) {
    // A close without an open changes nothing, yet counts as a tag and is not shown.
    if (!stack.empty()) stack.pop_back();
    return true;
  }

  std::vector<Color> colors_;
  std::vector<float> sizes_;
  int boldDepth_ = 0;
};

std::vector<StyledCharacter> Parse(std::string_view text, float fontSize, bool readsTags) {
  std::vector<StyledCharacter> characters;
  OpenTags tags;
  while (!text.empty() && std::ssize(characters) < kMaxTextCharacters) {
    // Must come before the tag test: in `<<b>` the first `<` would otherwise be shown alone and
    // `<b>` would then turn bold on.
    if (readsTags && text.starts_with(kEscapedOpening)) {
      characters.push_back(tags.Style(U'<', fontSize));
      text.remove_prefix(kEscapedOpening.size());
    } else if (!readsTags || !tags.TakeTag(text)) {
      characters.push_back(tags.Style(Utf8::TakeFirst(text), fontSize));
    }
  }
  return characters;
}

}  // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view text, float fontSize) {
  return Parse(text, fontSize, true);
}

std::vector<StyledCharacter> ParsePlainText(std::string_view text, float fontSize) {
  return Parse(text, fontSize, false);
}

std::string EscapeRichText(std::string_view text) {
  // Only `<` needs doubling, as `>` by itself means nothing to the parser.
  return ReplaceAll(text, "<", kEscapedOpening);
}

}  // namespace Engine

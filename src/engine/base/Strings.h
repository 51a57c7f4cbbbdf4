#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace Engine {

/// Without the ASCII white space at either end.
std::string_view Trim(std::string_view text);

/// Every piece between separators, the empty ones too. The pieces point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// The pieces between runs of white space.
std::vector<std::string_view> SplitWords(std::string_view text);

/// The words of `text` in lines of at most `width` bytes, joined by line feeds. A longer word, a path say, is broken
/// after a "/" where it has one within the width, and otherwise at the width, never within a character.
std::string WrapLines(std::string_view text, std::size_t width);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Lowers the ASCII letters.
std::string ToLower(std::string_view text);

inline bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

/// The finite number that the whole text spells in the C locale.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  if constexpr (std::is_floating_point_v<T>) {
    if (!std::isfinite(value)) return std::nullopt;
  }
  return value;
}

struct StringHash : std::hash<std::string_view> {
  using is_transparent = void;
};

/// A hash map from text that can be searched with a `string_view`. Never let its order show.
template <class T>
using StringMap = std::unordered_map<std::string, T, StringHash, std::equal_to<>>;

}  // namespace Engine

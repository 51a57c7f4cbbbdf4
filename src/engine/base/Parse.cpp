/*
 * Reads text into typed values. The `ParseValue` overloads write through their reference, and text
 * that does not fit throws an `Error` quoting it before the value is touched. Numeric types go
 * through `Number`, and those with several parts through `Numbers`, which also checks how many
 * there are.
 */
#include "engine/base/Parse.h"

namespace Engine {
namespace {

template <class T>
T Number(std::string_view text) {
  const auto value = ParseNumber<T>(Trim(text));
  if (!value) throw Error("\"{}\" is not a {}number", text, std::is_integral_v<T> ? "whole " : "");
  return *value;
}

std::vector<float> Numbers(std::string_view text, std::initializer_list<std::size_t> allowedCounts) {
  std::vector<float> numbers;
  for (const std::string_view word : SplitWords(text)) numbers.push_back(Number<float>(word));
  if (std::ranges::count(allowedCounts, numbers.size()) == 0) {
    throw Error("\"{}\" must be {} numbers", text, fmt::join(allowedCounts, " or "));
  }
  return numbers;
}

}  // namespace

void ParseValue(std::string_view text, bool& value) {
  // The match is exact: "True" and " true" are refused.
  if (text != "true" && text != "false") throw Error("\"{}\" is neither true nor false", text);
  value = text == "true";
}

void ParseValue(std::string_view text, int& value) {
  value = Number<int>(text);
}

void ParseValue(std::string_view text, std::int64_t& value) {
  value = Number<std::int64_t>(text);
}

void ParseValue(std::string_view text, float& value) {
  value = Number<float>(text);
}

void ParseValue(std::string_view text, std::string& value) {
  value = text;
}

void ParseValue(std::string_view text, Vec2& value) {
  const auto n = Numbers(text, {1, 2});
  // A single number is both front and back, so "2" gives (2, 2).
  value = {n.front(), n.back()};
}

void ParseValue(std::string_view text, Vec3& value) {
  const auto n = Numbers(text, {1, 2, 3});
  // Two numbers keep the z already in `value`, so the caller must have set it: "1 2" over (0, 0,
  // 5) gives (1, 2, 5).
  value = n.size() == 1 ? Vec3(n[0]) : Vec3(n[0], n[1], n.size() == 3 ? n[2] : value.z);
}

void ParseValue(std::string_view text, Vec4& value) {
  const auto n = Numbers(text, {4});
  value = {n[0], n[1], n[2], n[3]};
}

void ParseValue(std::string_view text, Color& value) {
  const bool hasAlpha = text.size() == std::string_view("#RRGGBBAA").size();
  const bool isShaped = text.starts_with('#') && (hasAlpha || text.size() == std::string_view("#RRGGBB").size());
  const char* const end = text.data() + text.size();
  std::uint32_t bits = 0;
  // Stopping before the end means that a character was not a hexadecimal digit.
  if (!isShaped || std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
    throw Error("\"{}\" is not a colour (#RRGGBB or #RRGGBBAA)", text);
  }
  // For "#FF800080" the shift leaves 0xFF8000, and the low byte gives alpha 128 / 255.
  value = hasAlpha ? Color::Hex(bits >> 8, (bits & 0xFF) / 255.0f) : Color::Hex(bits);
}

void ParseValue(std::string_view text, Insets& value) {
  const auto n = Numbers(text, {1, 2, 4});
  // In the order left, top, right, bottom: "4 8" gives 4 at the sides and 8 above and below.
  value = n.size() == 4 ? Insets{n[0], n[1], n[2], n[3]} : Insets{n.front(), n.back(), n.front(), n.back()};
}

std::vector<std::string_view> SplitList(std::string_view text) {
  // Once there is a comma, spaces no longer separate: "a b, c" gives "a b" and "c".
  if (!Contains(text, ",")) return SplitWords(text);
  auto items = Split(text, ',');
  for (std::string_view& item : items) item = Trim(item);
  // One comma at the end is allowed; empty items elsewhere stay.
  if (items.back().empty()) items.pop_back();
  return items;
}

}  // namespace Engine

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "core/Prelude.h"
#include "engine/base/Math.h"

/// Small texts: joining, wrapping, filling in, and tolerant parsing.
namespace Zorvik::StringUtils {

inline constexpr std::string_view ADD = "+", MINUS = "-", DIVIDE = "/", PERCENT = "%";
inline constexpr std::string_view BLANK = " ", POINT = ".", COMMA = ",", COLON = ":";
inline constexpr std::string_view UNDERLINE = "_", VERTICAL_LINE = "|";
inline constexpr std::string_view BRACKET_BIG_LEFT = "{", BRACKET_BIG_RIGHT = "}";
inline constexpr std::string_view BRACKET_MIDDLE_LEFT = "[", BRACKET_MIDDLE_RIGHT = "]";
inline constexpr std::string_view BRACKET_SMALL_LEFT = "(", BRACKET_SMALL_RIGHT = ")";
inline constexpr char PERCENT_CHAR = '%', VERTICAL_LINE_CHAR = '|', COMMA_CHAR = ',';
/// For `GetColor`.
inline constexpr std::string_view BLACK = "000000", WHITE = "FFFFFF", RED = "FF0000", GREEN = "00FF00",
                                  YELLOW = "0000FF";

/// `name` inside the folder `path`, which may be empty or end with a slash.
std::string Fullname(std::string_view path, std::string_view name);

std::string LinkText(const auto&... parts) {
  return (std::string() + ... + fmt::to_string(parts));
}

inline std::string AddText(std::string_view first, std::string_view second) {
  return LinkText(first, second);
}
inline std::string GetBlankText(std::string_view first, std::string_view second) {
  return LinkText(first, BLANK, second);
}
inline std::string GetColonText(std::string_view first, std::string_view second) {
  return LinkText(first, COLON, second);
}
inline std::string GetBraceText(std::string_view text) {
  return fmt::format("({})", text);
}
inline std::string GetBracketsText(std::string_view text) {
  return fmt::format("[{}]", text);
}
inline std::string GetPerText(std::string_view text) {
  return fmt::format("({}%)", text);
}
std::string GetDivideText(const auto& current, const auto& max) {
  return LinkText(current, DIVIDE, max);
}
std::string GetBracketsText(const auto& current, const auto& max) {
  return GetBraceText(GetDivideText(current, max));
}
std::string GetColor(const auto& text, std::string_view color) {
  return fmt::format("[{}]{}[-]", color, text);
}

/// Puts the parameters in the places of %1, %2 and so on.
std::string FormatString(std::string_view pattern, const std::vector<std::string>& parameters);
template <class... Args>
requires(fmt::is_formattable<Args>::value&&...) std::string
    FormatString(std::string_view pattern, const Args&... parameters) {
  return FormatString(pattern, std::vector<std::string>{fmt::to_string(parameters)...});
}

/// Empty pieces count. An empty separator parts nothing.
std::vector<std::string> StringSplit(std::string_view source, std::string_view separator);
/// "&n" becomes a line feed and "&r" a blank.
std::string TransformString(std::string_view text);
/// Removes every tab, and the white space at both ends.
void EraseSpaceOfString(std::string& text);

// The empty text gives -1 (all ones where unsigned); a bad number is logged and gives 0.
int StringToInt(std::string_view text);
std::int64_t StringToLong(std::string_view text);
std::uint32_t StringToUInt(std::string_view text);
std::uint64_t StringToULong(std::string_view text);
/// The whole number that the text begins with, quietly 0 when it begins with none.
int LeadingInt(std::string_view text);
float StringToFloat(std::string_view text);
double StringToDouble(std::string_view text);

/// True only for "true" in any case.
bool StringToBool(std::string_view text);
/// From "x,y,z"; zero for any other number of parts.
Vec3 StringToVector3(std::string_view text);
/// One or more digits and nothing else.
bool IsNumber(std::string_view text);
inline bool IsValidTabString(std::string_view text) {
  return !text.empty() && text != "-1";
}

std::string IntToBase64String(int value);
int Base64StringToInt(std::string_view base64);
std::string GetMd5Str(std::string_view text);

}  // namespace Zorvik::StringUtils

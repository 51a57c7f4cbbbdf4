/*
 * Joins, splits, fills in and parses short texts. The numeric `StringTo` parsers share
 * `ParseOrLog`, so they agree on empty and bad input, while `LeadingInt` and `StringToBool` do
 * without it. `StringToVector3` and `Base64StringToInt` build on those parsers and take over their
 * rules.
 */
#include "core/util/StringUtils.h"

#include <charconv>

#include "engine/base/Crypto.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace Zorvik::StringUtils {
namespace {

template <class Number>
Number ParseOrLog(std::string_view text, std::string_view parser) {
  // Tested before trimming, so a text of blanks alone does not count as empty and goes on to the
  // parser.
  if (text.empty()) return static_cast<Number>(-1);
  const auto number = ParseNumber<Number>(Trim(text));
  if (!number) Log::Error("Error  {} error from {}", parser, text);
  return number.value_or(0);
}

}  // namespace

std::string Fullname(std::string_view path, std::string_view name) {
  // For the name "b", the paths "a" and "a/" both give "a/b", and an empty path gives "b" with no
  // slash in front.
  return path.empty() || path.ends_with(DIVIDE) ? AddText(path, name) : GetDivideText(path, name);
}

std::string FormatString(std::string_view pattern, const std::vector<std::string>& parameters) {
  std::string text(pattern);
  // The last first, so that %1 does not take the start of %12.
  for (std::size_t number = parameters.size(); number > 0; --number) {
    text = ReplaceAll(text, LinkText(PERCENT, number), parameters[number - 1]);
  }
  return text;
}

std::vector<std::string> StringSplit(std::string_view source, std::string_view separator) {
  std::vector<std::string> pieces;
  while (!separator.empty() && Contains(source, separator)) {
    pieces.emplace_back(source.substr(0, source.find(separator)));
    source.remove_prefix(pieces.back().size() + separator.size());
  }
  // What follows the last separator is added even when empty, so the list has at least one piece:
  // "a,,b" gives "a", "" and "b".
  pieces.emplace_back(source);
  return pieces;
}

std::string TransformString(std::string_view text) {
  return ReplaceAll(ReplaceAll(text, "&n", "\n"), "&r", BLANK);
}

void EraseSpaceOfString(std::string& text) {
  text = Trim(ReplaceAll(text, "\t", ""));
}

int StringToInt(std::string_view text) {
  return ParseOrLog<int>(text, "StringToInt");
}

std::int64_t StringToLong(std::string_view text) {
  return ParseOrLog<std::int64_t>(text, "StringToLong");
}

std::uint32_t StringToUInt(std::string_view text) {
  return ParseOrLog<std::uint32_t>(text, "StringToUInt");
}

std::uint64_t StringToULong(std::string_view text) {
  return ParseOrLog<std::uint64_t>(text, "StringToULong");
}

int LeadingInt(std::string_view text) {
  int value = 0;
  // `from_chars` skips no white space and takes no plus sign: "12abc" gives 12, while " 7" and
  // "+7" give 0. A number too large for an int also leaves `value` at 0.
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

float StringToFloat(std::string_view text) {
  return ParseOrLog<float>(text, "StringToFloat");
}

double StringToDouble(std::string_view text) {
  return ParseOrLog<double>(text, "StringToDouble");
}

bool StringToBool(std::string_view text) {
  return ToLower(Trim(text)) == "true";
}

Vec3 StringToVector3(std::string_view text) {
  const auto parts = Split(text, COMMA_CHAR);
  if (parts.size() != 3) return Vec3(0);
  // A bad part spoils only its own axis: "1,x,3" gives (1, 0, 3) and a log entry.
  return {StringToFloat(parts[0]), StringToFloat(parts[1]), StringToFloat(parts[2])};
}

bool IsNumber(std::string_view text) {
  // The length is not limited, so a true answer does not mean that the number fits an int.
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::string IntToBase64String(int value) {
  // Encodes the decimal digits, not the bytes of the int: 12 becomes "MTI=".
  return ToBase64(std::to_string(value));
}

int Base64StringToInt(std::string_view base64) {
  const auto text = FromBase64(base64);
  return text ? StringToInt(*text) : 0;
}

std::string GetMd5Str(std::string_view text) {
  return Md5Hex(text);
}

}  // namespace Zorvik::StringUtils

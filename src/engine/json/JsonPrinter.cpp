/*
 * Writes a JsonValue as compact ASCII text. Print chooses by kind and appends to one shared
 * string, calling itself through PrintAll for the contents of arrays and objects. A real that is
 * not finite ends the writing with an Error, so ToText then returns no text at all.
 */
#include <cmath>

#include "engine/base/Error.h"
#include "engine/base/Utf8.h"
#include "engine/json/JsonValue.h"

namespace Engine {
namespace {

constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
// The two strings run in parallel: the character at an index here is written as a backslash and
// the letter at the same index below. Change them together.
constexpr std::string_view kEscaped = "\"\\\b\t\n\f\r";
constexpr std::string_view kEscapeLetters = "\"\\btnfr";

void PrintUnit(std::uint32_t unit, std::string& out) {
  out += fmt::format("\\u{:04X}", unit);
}

void PrintString(std::string_view text, std::string& out) {
  out += '"';
  while (!text.empty()) {
    // Looked up before TakeFirst, which takes the character off the text.
    const std::size_t escape = kEscaped.find(text.front());
    const char32_t character = Utf8::TakeFirst(text);
    if (escape != std::string_view::npos) {
      out += {'\\', kEscapeLetters[escape]};
    } else if (character >= ' ' && character <= '~') {
      out += static_cast<char>(character);
    } else if (character < kFirstSupplementary) {
      PrintUnit(character, out);
    } else {
      // Beyond 0xFFFF a character needs two units. For 0x1F600 the remainder is 0xF600; its upper
      // bits, 0x3D, give D83D and its lower ten, 0x200, give DE00. The lower half needs no
      // subtraction, as 0x10000 has no bits there.
      PrintUnit(kHighSurrogate + ((character - kFirstSupplementary) >> 10), out);
      PrintUnit(kLowSurrogate + (character & 0x3FF), out);
    }
  }
  out += '"';
}

void PrintReal(double value, std::string& out) {
  // JSON has no notation for infinity or NaN.
  if (!std::isfinite(value)) throw Error("{} cannot be written as JSON", value);
  const std::string digits = fmt::to_string(value);
  out += digits;
  if (digits.find_first_of(".e") == std::string::npos) out += ".0";  // It stays a real when it is read again.
}

void Print(const JsonValue& json, std::string& out);

void Print(const JsonValue::Member& member, std::string& out) {
  PrintString(member.key, out);
  out += ':';
  Print(member.value, out);
}

template <class Part>
void PrintAll(char opening, const std::vector<Part>& parts, char closing, std::string& out) {
  out += opening;
  for (const Part& part : parts) {
    // Compares addresses, not values, so equal neighbours still get their comma. An empty list
    // skips the loop, and front() is not called on it.
    if (&part != &parts.front()) out += ',';
    Print(part, out);
  }
  out += closing;
}

void Print(const JsonValue& json, std::string& out) {
  using enum JsonValue::Kind;
  switch (json.GetKind()) {
    case Null: out += "null"; break;
    case Bool: out += json.AsBool() ? "true" : "false"; break;
    case Integer: out += std::to_string(json.AsInt64()); break;
    case Real: PrintReal(json.AsDouble(), out); break;
    case String: PrintString(json.AsString(), out); break;
    case Array: PrintAll('[', json.Items(), ']', out); break;
    case Object: PrintAll('{', json.Members(), '}', out); break;
  }
}

}  // namespace

std::string JsonValue::ToText() const {
  std::string text;
  Print(*this, text);
  return text;
}

}  // namespace Engine

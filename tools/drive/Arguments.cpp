/*
 * Cuts a command's text into words and converts them on demand. Word takes the next word off the
 * front of rest_, and the typed readers build on it, so each call moves on and their order
 * matters. The text is viewed, not copied, and must outlive the object.
 */
#include "drive/Arguments.h"

#include <utility>

#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "engine/platform/Screen.h"

namespace Drive {

using namespace Engine;

namespace {

constexpr double kLargestNumber = 1e10;

template <class T>
T ReadNumber(const std::string& word, std::string_view kind) {
  const auto number = ParseNumber<T>(word);
  if (!number || std::abs(static_cast<double>(*number)) > kLargestNumber) throw Error("\"{}\" is not {}", word, kind);
  return *number;
}

}  // namespace

Arguments::Arguments(std::string_view text) : rest_(Trim(text)) {}

std::string Arguments::Word() {
  if (IsEmpty()) throw Error("an argument is missing");
  const bool isQuoted = rest_.starts_with('"');
  if (isQuoted) rest_.remove_prefix(1);
  const std::size_t end = rest_.find_first_of(isQuoted ? "\"" : " \t");
  const std::string word(rest_.substr(0, end));
  // Skips the closing quote or the space: from `"a b" 3` the word is `a b` and `3` is left.
  // Without a closing quote the word takes everything.
  rest_ = end == std::string_view::npos ? std::string_view() : Trim(rest_.substr(end + 1));
  return word;
}

int Arguments::Int() {
  return ReadNumber<int>(Word(), "a whole number");
}

double Arguments::Number() {
  return ReadNumber<double>(Word(), "a number");
}

float Arguments::Seconds() {
  const double seconds = Number();
  if (seconds < 0) throw Error("{} is not a length of time", seconds);
  return static_cast<float>(seconds);
}

Vec2 Arguments::Point() {
  const double x = Number();
  // Y is given downwards from the top but kept upwards from the bottom, so 0 becomes kHeight.
  return {x, Screen::kHeight - Number()};
}

std::string Arguments::Rest() {
  return std::string(std::exchange(rest_, {}));
}

std::string_view WithoutComment(std::string_view line) {
  bool isQuoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') isQuoted = !isQuoted;
    // In `a#b` the `#` is part of the word and stays.
    const bool startsWord = i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t';
    if (line[i] == '#' && startsWord && !isQuoted) return Trim(line.substr(0, i));
  }
  return Trim(line);
}

}  // namespace Drive

/*
 * Cuts, wraps and rewrites text, with only ASCII counted as white space or as letters. Trimming
 * and splitting copy nothing: their views last as long as the caller's text. `WrapLines` takes its
 * words from `SplitWords` and has `BreakOf` cut those longer than a line.
 */
#include "engine/base/Strings.h"

namespace Engine {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
constexpr auto kNowhere = std::string_view::npos;

}  // namespace

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(kWhiteSpace);
  if (first == kNowhere) return {};
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (auto end = text.find(separator); end != kNowhere; end = text.find(separator)) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  // What follows the last separator is a piece too: "a," gives "a" and "", and an empty text gives
  // one empty piece.
  pieces.push_back(text);
  return pieces;
}

std::vector<std::string_view> SplitWords(std::string_view text) {
  std::vector<std::string_view> words;
  for (auto first = text.find_first_not_of(kWhiteSpace); first != kNowhere;) {
    const auto end = text.find_first_of(kWhiteSpace, first);
    // At the last word `end` may be `npos`; `substr` then clips the count to the text, and the
    // search from `npos` finds nothing more.
    words.push_back(text.substr(first, end - first));
    first = text.find_first_not_of(kWhiteSpace, end);
  }
  return words;
}

namespace {

bool IsWithinCharacter(char byte) {
  constexpr unsigned char kContinuationMask = 0xC0;
  constexpr unsigned char kContinuation = 0x80;
  return (static_cast<unsigned char>(byte) & kContinuationMask) == kContinuation;
}

/// Where a word too long for a line is broken: after its last "/" within the width, or at the width.
std::size_t BreakOf(std::string_view word, std::size_t width) {
  const auto slash = word.substr(0, width).rfind('/');
  // A "/" at the very start is passed over, as it would stand on a line alone. With width 8,
  // "ab/cd/efgh" breaks at 6, after the second "/".
  if (slash != kNowhere && slash > 0) return slash + 1;
  std::size_t at = width;
  while (at > 1 && IsWithinCharacter(word[at])) --at;
  return at;
}

}  // namespace

std::string WrapLines(std::string_view text, std::size_t width) {
  std::string wrapped;
  std::size_t line = 0;
  for (std::string_view word : SplitWords(text)) {
    // The 1 is for the space: at width 8, "abc" and "defg" just share a line, 3 + 1 + 4.
    if (line > 0 && line + 1 + word.size() > width) {
      wrapped += '\n';
      line = 0;
    } else if (line > 0) {
      wrapped += ' ';
      ++line;
    }
    while (line == 0 && word.size() > width) {
      const std::size_t at = BreakOf(word, width);
      wrapped.append(word.substr(0, at)) += '\n';
      word.remove_prefix(at);
    }
    wrapped += word;
    line += word.size();
  }
  return wrapped;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would be found without end, so it replaces nothing. What was put in is not
  // searched again: "aa" to "a" turns "aaaa" into "aa".
  for (auto at = text.find(from); !from.empty() && at != kNowhere; at = text.find(from)) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::string ToLower(std::string_view text) {
  std::string result(text);
  for (char& letter : result) {
    if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
  }
  return result;
}

}  // namespace Engine

/*
 * Searches and replaces in UTF-8 text with a compiled RE2 pattern. `FindAll` and `Replace` both
 * rest on `FindFrom`, which searches from a byte offset, and the matches are views into the
 * caller's text. Copies of a `Regex` share one compiled pattern.
 */
#include "engine/base/Regex.h"

#include <re2/re2.h>

#include "engine/base/Error.h"

namespace Engine {
namespace {

bool ContinuesCharacter(char byte) {
  return (byte & 0xC0) == 0x80;
}

}  // namespace

// `Quiet` stops RE2 from logging a bad pattern itself, since the constructor throws its message.
Regex::Regex(std::string_view pattern) : compiled_(std::make_shared<RE2>(std::string(pattern), RE2::Quiet)) {
  if (!compiled_->ok()) throw Error("bad pattern {}: {}", pattern, compiled_->error());
}

bool Regex::IsMatch(std::string_view text) const {
  return RE2::PartialMatch({text.data(), text.size()}, *compiled_);
}

// Passes the offset rather than a shortened text, so that `^` does not match anew at `start`.
std::optional<Regex::Match> Regex::FindFrom(std::string_view text, std::size_t start) const {
  std::vector<re2::StringPiece> groups(compiled_->NumberOfCapturingGroups() + 1);
  if (!compiled_->Match({text.data(), text.size()}, start, text.size(), RE2::UNANCHORED, groups.data(),
                        static_cast<int>(groups.size()))) {
    return std::nullopt;
  }
  Match match;
  for (const re2::StringPiece group : groups) match.emplace_back(group.data(), group.size());
  return match;
}

std::vector<Regex::Match> Regex::FindAll(std::string_view text) const {
  std::vector<Match> matches;
  for (std::size_t start = 0; start <= text.size();) {
    auto match = FindFrom(text, start);
    if (!match) break;
    const std::string_view whole = match->front();
    start = whole.data() - text.data() + whole.size();
    // An empty match would be found again at the same place without end, so the search steps over
    // one whole character: past "é" by two bytes, not one.
    if (whole.empty()) {
      do ++start;
      while (start < text.size() && ContinuesCharacter(text[start]));
    }
    matches.push_back(std::move(*match));
  }
  return matches;
}

std::string Regex::Replace(std::string_view text, std::string_view replacement) const {
  std::string result;
  const char* rest = text.data();
  for (const Match& match : FindAll(text)) {
    result.append(rest, match.front().data()).append(replacement);
    rest = match.front().data() + match.front().size();
  }
  return result.append(rest, text.data() + text.size());
}

}  // namespace Engine

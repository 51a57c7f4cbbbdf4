#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace re2 {
class RE2;
}

namespace Engine {

/// A regular expression over UTF-8, matched in linear time. Compiling is slow, so keep it: `static const Regex
/// kTag(…)`.
class Regex {
public:
  /// The whole match, then each group. They point into the text; a group that took no part is empty.
  using Match = std::vector<std::string_view>;

  /// Throws an `Error` on a bad pattern.
  explicit Regex(std::string_view pattern);

  /// Whether it matches anywhere in the text.
  bool IsMatch(std::string_view text) const;
  std::optional<Match> Find(std::string_view text) const { return FindFrom(text, 0); }
  /// From left to right, without overlap.
  std::vector<Match> FindAll(std::string_view text) const;
  /// Puts `replacement`, as it stands, in the place of every match.
  std::string Replace(std::string_view text, std::string_view replacement) const;

private:
  std::optional<Match> FindFrom(std::string_view text, std::size_t start) const;

  std::shared_ptr<const re2::RE2> compiled_;
};

}  // namespace Engine

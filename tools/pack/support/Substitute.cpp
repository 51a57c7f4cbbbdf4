/*
 * Replaces each `{name}` that has a value in a single pass and leaves other braces as they are.
 * Inserted values are not searched again.
 */
#include "pack/support/Substitute.h"

namespace Pack {

std::string Substitute(std::string_view text, const Values& values) {
  std::string result;
  for (std::size_t close = text.find('}'); close != text.npos; close = text.find('}')) {
    // The nearest brace before the closing one, so style blocks work: `a{fill:{color}}` with
    // `color` as `red` gives `a{fill:red}`.
    const std::size_t open = text.rfind('{', close);
    const auto value = open == text.npos ? values.end() : values.find(text.substr(open + 1, close - open - 1));
    if (value == values.end()) {
      result.append(text.substr(0, close + 1));
    } else {
      result.append(text.substr(0, open)).append(value->second);
    }
    text.remove_prefix(close + 1);
  }
  return result.append(text);
}

}  // namespace Pack

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonValue.h"

namespace Engine {

/// What stood whole in a text that breaks off, or goes wrong, part way. Of the objects still open where it failed, each
/// keeps the properties that were whole; a list still open is left out with all it holds, and so is a number that
/// reached the failure, as it may have lost digits.
struct JsonSalvage {
  JsonValue value;
  /// Why the text is not whole; empty when it is.
  std::string failure;
  /// The objects that the failure left unfinished, from the root down, each as the key it stands under; the root's is
  /// empty. None when the value itself is whole, even with text after it. A root that never began is unfinished too.
  std::vector<std::string> unfinished;

  bool IsWhole() const { return failure.empty(); }
  /// This over an older whole copy of the same text: the unfinished objects take from it what they lack.
  JsonValue OverOlder(const JsonValue& older) const;
};

/// Never throws.
JsonSalvage Salvage(std::string_view text, std::string_view sourceName);

}  // namespace Engine

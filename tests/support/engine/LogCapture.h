#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/Log.h"

namespace Engine {

/// Collects what is logged while it exists.
class LogCapture {
public:
  /// The messages since the last call.
  std::vector<std::string> Take() { return std::exchange(messages_, {}); }

private:
  std::vector<std::string> messages_;
  Log::Listener listener_{[this](LogType, std::string_view message) { messages_.emplace_back(message); }};
};

}  // namespace Engine

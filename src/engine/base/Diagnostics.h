#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// What went wrong without stopping the game. Tests fail on anything recorded here.
namespace Diagnostics {

/// Logs and counts the exception being handled.
void ReportException();
int ExceptionCount();

/// Records that something was asked for by name and not found, e.g. ("sprite", "button_pink").
void ReportMissing(std::string_view kind, std::string_view name);
const std::vector<std::string>& Missing();

void Reset();

}  // namespace Diagnostics

/// Runs game code at one of the engine's boundaries: an exception is logged and goes no further.
template <class Action>
void Guarded(Action&& action) {
  try {
    action();
  } catch (...) {
    Diagnostics::ReportException();
  }
}

}  // namespace Engine

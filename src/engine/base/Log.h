#pragma once

#include <functional>
#include <string_view>

#include <fmt/format.h>

#include "engine/base/Enum.h"

namespace Engine {

ENGINE_ENUM(LogType, Error, Assert, Warning, Log, Exception);

/// The log. It may be written from any thread.
namespace Log {

using Hook = std::function<void(LogType type, std::string_view message)>;

void Write(LogType type, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogType::Log, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogType::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogType::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// While off, messages reach neither the console nor the hooks.
void SetEnabled(bool enabled);
bool IsEnabled();

/// Errors and exceptions always go to standard error; a verbose console gets everything.
void SetConsoleVerbose(bool verbose);

/// From now on, messages are also kept (the latest few hundred) until a listener takes them: what a launch logs
/// before its log file is open still reaches the file.
void KeepUntilHeard();

/// Hears every message for as long as it exists, on the writer's thread and one message at a time. One that
/// `takesKept` first hears the messages kept since `KeepUntilHeard`, which ends the keeping.
/// What a hook logs itself reaches only the console.
class Listener {
public:
  explicit Listener(Hook hook, bool takesKept = false);
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;
  ~Listener();

private:
  Hook hook_;
};

}  // namespace Log
}  // namespace Engine

#include "core/debug/SaveLog.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"

namespace Zorvik {

void SaveLog::Awake() {
  queue_.push_back(fmt::format("Version of the runtime: {}", Application::Version()));
  WriteOldest(1);
  // With what the launch logged before the file was open, such as the finishing of the last run's saves.
  listener_.emplace([this](LogType type, std::string_view message) { OnReceiveLogMsg(type, message); }, true);
}

void SaveLog::OnDestroy() {
  // The run's last saves are tried once more first, so that the file says whether they landed.
  Files::FinishWrites();
  listener_.reset();
  WriteOldest(queue_.size());
}

void SaveLog::OnReceiveLogMsg(LogType type, std::string_view message) {
  const std::string typeName = type == LogType::Error ? "error" : EnumName(type);
  const std::lock_guard lock(mutex_);
  queue_.push_back(fmt::format("[MSG]:{}--[station]:-[LogType]:{}\n", message, typeName));
}

void SaveLog::WriteOldest(std::size_t count) {
  const std::lock_guard lock(mutex_);
  if (queue_.empty()) return;
  const auto end = queue_.begin() + std::min(count, queue_.size());
  const std::string header = fmt::format("\r\n\r\n---------{}\n", Clock::ToLocal(Clock::Now()).ToText());
  std::string text;
  for (auto entry = queue_.begin(); entry != end; ++entry) text += header + *entry;
  try {
    Files::Append(kFileName, text);
    queue_.erase(queue_.begin(), end);
  } catch (const Error&) {
    // Logging this would only add to what cannot be written.
  }
}

}  // namespace Zorvik

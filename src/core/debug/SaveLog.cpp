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
  std::string text;
  {
    const std::lock_guard lock(mutex_);
    count = std::min(count, queue_.size());
    if (count == 0) return;
    const std::string header = fmt::format("\r\n\r\n---------{}\n", Clock::ToLocal(Clock::Now()).ToText());
    for (std::size_t i = 0; i < count; ++i) text += header + queue_[i];
  }
  try {
    // Unlocked meanwhile, so that what the writing logs joins the queue. Only this thread takes entries out.
    Files::Append(kFileName, text);
  } catch (const Error&) {
    // Logging this would only add to what cannot be written.
    return;
  }
  const std::lock_guard lock(mutex_);
  queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(count));
}

}  // namespace Zorvik

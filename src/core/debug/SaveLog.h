#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "engine/base/Log.h"
#include "engine/scene/Component.h"

namespace Zorvik {

/// Appends the log of every thread to a file in the data folder: one line a frame, and the rest when the run ends.
class SaveLog final : public Component {
public:
  static constexpr std::string_view kFileName = "log.txt";

private:
  void Awake() override;
  void Update() override { WriteOldest(1); }
  void OnDestroy() override;

  void OnReceiveLogMsg(LogType type, std::string_view message);
  /// Entries that could not be written stay in the queue.
  void WriteOldest(std::size_t count);

  std::mutex mutex_;
  std::deque<std::string> queue_;
  std::optional<Log::Listener> listener_;
};

}  // namespace Zorvik

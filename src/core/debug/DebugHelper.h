#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Prelude.h"
#include "engine/base/Log.h"
#include "engine/scene/Component.h"

namespace Zorvik {

/// Reports each error and exception of the main thread as `bug_log`, and in debug mode shows it.
///
/// It does so at the end of the frame: an error may be logged from inside any manager, even one still being made.
class DebugHelper final : public Component {
private:
  void OnEnable() override;
  void OnDisable() override { listener_.reset(); }
  void LateUpdate() override;
  static void HandleLog(const std::string& message);

  std::vector<std::string> errors_;
  /// Errors of the reporting itself are not reported, or it would never end.
  bool isReporting_ = false;
  std::optional<Log::Listener> listener_;
};

}  // namespace Zorvik

/*
 * Queues error messages as they are logged and reports them later in the frame, so the listener
 * itself does no tracking and opens no window.
 */
#include "core/debug/DebugHelper.h"

#include <thread>
#include <utility>

#include "bridge/tracking/DataTrackManager.h"
#include "core/app/GameDriver.h"
#include "engine/base/Diagnostics.h"
#include "engine/base/ScopedValue.h"
#include "engine/base/Strings.h"
#include "ui/popups/ErrorView.h"
#include "ui/window/UIManager.h"

namespace Zorvik {

void DebugHelper::OnEnable() {
  listener_.emplace([this, mainThread = std::this_thread::get_id()](LogType type, std::string_view message) {
    // The thread is compared first because `isReporting_` and `errors_` have no lock: another
    // thread must leave before it reads either.
    if (std::this_thread::get_id() != mainThread || isReporting_) return;
    if (type == LogType::Error || type == LogType::Exception) errors_.emplace_back(message);
  });
}

void DebugHelper::LateUpdate() {
  const ScopedValue reporting(isReporting_, true);
  // The exchange empties the member before the loop, which then walks a list of its own and
  // handles no message twice.
  for (const std::string& message : std::exchange(errors_, {})) Guarded([&] { HandleLog(message); });
}

void DebugHelper::HandleLog(const std::string& message) {
  // A stack trace would follow the line end; the engine records none.
  const std::string text = message + "\r\n";
  DataTrackManager::Instance().TrackEvent(DataTrackEventType::bug_log, {ReplaceAll(text, "\r\n", "::")});
  if (!GameDriver::Instance().DebugMode) return;
  if (const auto view = UIManager::Instance().ShowWindow<ErrorView>("ErrorView", UILayer::Notice)) view->SetMsg(text);
}

}  // namespace Zorvik

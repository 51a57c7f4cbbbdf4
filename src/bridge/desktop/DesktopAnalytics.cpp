/*
 * Writes each analytics call to the log as text. The dependency check always reports Available,
 * and its continuation runs on a worker thread that the object owns.
 */
#include <thread>

#include "bridge/Analytics.h"
#include "engine/base/Log.h"

namespace Zorvik {
namespace {

/// Nothing leaves the machine: events go to the log.
class DesktopAnalytics final : public Analytics {
public:
  void CheckAndFixDependencies(std::function<void(DependencyStatus)> continuation) override {
    // The continuation runs off the caller's thread, so what it touches must allow for that. A
    // second check, or the destructor, first waits for the earlier continuation to return.
    worker_ = std::jthread(std::move(continuation), DependencyStatus::Available);
  }

  void SetCollectionEnabled(bool enabled) override { Log::Info("Analytics collection = {}", enabled); }

  void SetUserProperty(std::string_view name, std::string_view value) override {
    Log::Info("Analytics user property {}={}", name, value);
  }

  void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override {
    std::string text;
    for (const auto& [key, value] : parameters) text += fmt::format(" {}={}", key, value);
    Log::Info("Analytics event {}{}", name, text);
  }

private:
  std::jthread worker_;
};

}  // namespace

std::unique_ptr<Analytics> MakePlatformAnalytics() {
  return std::make_unique<DesktopAnalytics>();
}

}  // namespace Zorvik

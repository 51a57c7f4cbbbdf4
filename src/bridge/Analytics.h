#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Prelude.h"
#include "engine/base/Enum.h"

namespace Zorvik {

ENGINE_ENUM(DependencyStatus, Available, Unavailable);

struct AnalyticsParameter {
  std::string name;
  std::string value;

  bool operator==(const AnalyticsParameter&) const = default;
};

/// The platform's analytics service. It may be called from any thread.
class Analytics {
public:
  /// Waits for the continuation.
  virtual ~Analytics() = default;

  /// Returns at once; `continuation` runs on a worker thread.
  virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> continuation) = 0;
  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
  virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

/// Each platform's folder defines it.
std::unique_ptr<Analytics> MakePlatformAnalytics();

}  // namespace Zorvik

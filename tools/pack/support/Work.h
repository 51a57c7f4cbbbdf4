#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <string_view>

namespace Pack {

/// Runs the steps of a build. A step that throws is reported and the others go on, so one run shows every error.
class Work {
public:
  explicit Work(int workerCount) : workerCount_(workerCount) {}

  /// Whether the step succeeded. `place`, when given, starts its error.
  bool Try(const std::function<void()>& step, std::string_view place = {});

  /// Runs a step for each item, several at a time, and returns after the last.
  template <class Items, class Step>
  void ForEach(Items& items, Step step) {
    Run(items.size(), [&](std::size_t index) { step(items[index]); });
  }

  bool HasFailed() const { return hasFailed_; }

private:
  void Run(std::size_t count, const std::function<void(std::size_t)>& step);

  int workerCount_;
  std::atomic<bool> hasFailed_ = false;
};

}  // namespace Pack

#include "pack/support/Work.h"

#include <thread>
#include <vector>

#include <fmt/format.h>

namespace Pack {

bool Work::Try(const std::function<void()>& step, std::string_view place) {
  try {
    step();
    return true;
  } catch (const std::exception& error) {
    fmt::print(stderr, "error: {}{}{}\n", place, place.empty() ? "" : ": ", error.what());
    hasFailed_ = true;
    return false;
  }
}

void Work::Run(std::size_t count, const std::function<void(std::size_t)>& step) {
  std::atomic<std::size_t> next = 0;
  std::vector<std::jthread> workers;
  for (int i = 0; i < workerCount_; ++i) {
    workers.emplace_back([&] {
      for (std::size_t index = next++; index < count; index = next++) Try([&] { step(index); });
    });
  }
}

}  // namespace Pack

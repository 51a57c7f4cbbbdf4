#include "drive/FrameLog.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "engine/base/FrameTrace.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/render/Graphics.h"

namespace Drive {

using namespace Engine;

namespace {

constexpr double kBytesPerMb = 1 << 20;

float Milliseconds(auto work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Rounded(double value) {
  return std::round(value * 1000) / 1000;
}

JsonValue Summary(std::vector<float>& times) {
  std::ranges::sort(times);
  const auto percentile = [&](std::size_t p) {
    return times.empty() ? 0 : Rounded(times[(times.size() - 1) * p / 100]);
  };
  return JsonValue::Object({{"p50", percentile(50)}, {"p99", percentile(99)}, {"max", percentile(100)}});
}

}  // namespace

void FrameLog::Step(float seconds) {
  updateMs_.push_back(Milliseconds([&] { Application::Step(seconds); }));
}

void FrameLog::Draw() {
  drawMs_.push_back(Milliseconds(Graphics::DrawFrame));
  mostDrawCalls_ = std::max(mostDrawCalls_, Graphics::LastFrame().drawCalls);
}

JsonValue FrameLog::Take() {
  // The frame under way is written out before the figures, and the trace shows where they were taken.
  FrameTrace::NextFrame();
  if (FrameTrace::IsOn()) std::fputs("stats\n", stderr);
  JsonValue figures = JsonValue::Object({{"frames", updateMs_.size()},
                                         {"update_ms", Summary(updateMs_)},
                                         {"draw_ms", Summary(drawMs_)},
                                         {"draw_calls_max", mostDrawCalls_},
                                         {"rss_mb", Rounded(Device::CurrentMemoryUse().resident / kBytesPerMb)}});
  *this = {};
  return figures;
}

}  // namespace Drive

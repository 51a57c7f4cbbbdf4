/*
 * Measures in real time what updates and draws take, and sums the samples up for a script. `Step`
 * and `Draw` each add one sample, and `Draw` also keeps the draw calls of the frame that had the
 * most. `Take` empties the whole log, those calls included, so `WorstCalls` has to be asked before
 * it to describe the same frames.
 */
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

// Uses the steady clock, which a change of the system time does not move. If the work throws, no
// sample is added.
float Milliseconds(auto work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Keeps three decimals: 16.66667 becomes 16.667.
double Rounded(double value) {
  return std::round(value * 1000) / 1000;
}

JsonValue RectOf(const Rect& rect) {
  return JsonValue::Array({Rounded(rect.min.x), Rounded(rect.min.y), Rounded(rect.max.x), Rounded(rect.max.y)});
}

JsonValue Describe(const Graphics::DrawCall& call) {
  JsonValue differs = JsonValue::Array();
  const std::pair<bool, const char*> changes[] = {
      {call.newTexture, "texture"}, {call.newMaterial, "material"}, {call.newClip, "clip"}, {call.newMask, "mask"}};
  for (const auto& [changed, what] : changes) {
    if (changed) differs.Append(what);
  }
  if (call.sameAs >= 0) differs.Append("overlap");
  JsonValue described = JsonValue::Object({{"texture", call.texture}, {"triangles", call.triangles}});
  if (!call.material.empty()) described.Set("material", call.material);
  // A post effect is told by its texture, triangles and material alone; the list of differences is
  // dropped.
  if (call.isPostEffect) {
    described.Set("post_effect", true);
    return described;
  }
  described.Set("bounds", RectOf(call.bounds));
  described.Set("clip", RectOf(call.clip));
  if (call.isMasked) described.Set("masked", true);
  described.Set("differs", std::move(differs));
  // Zero is a valid index here; only a negative one means that there is no such call.
  if (call.sameAs >= 0) described.Set("same_as", call.sameAs);
  return described;
}

// Sorts the caller's samples in place, so their order in time is lost. The index is rounded down:
// of 200 samples, p50 is number 99, p99 number 197 and max number 199, counted from 0. With no
// samples all three are 0, and the test for that also keeps `size() - 1` from wrapping round.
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
  // On a tie the earlier frame is kept.
  if (Graphics::LastFrame().drawCalls <= mostDrawCalls_) return;
  mostDrawCalls_ = Graphics::LastFrame().drawCalls;
  const auto calls = Graphics::LastFrameCalls();
  worstCalls_.assign(calls.begin(), calls.end());
}

JsonValue FrameLog::Take() {
  // The frame under way is written out before the figures, and the trace shows where they were taken.
  FrameTrace::NextFrame();
  if (FrameTrace::IsOn()) std::fputs("stats\n", stderr);
  // "frames" counts updates, not draws; when nothing was drawn, the draw figures are 0.
  JsonValue figures = JsonValue::Object({{"frames", updateMs_.size()},
                                         {"update_ms", Summary(updateMs_)},
                                         {"draw_ms", Summary(drawMs_)},
                                         {"draw_calls_max", mostDrawCalls_},
                                         {"rss_mb", Rounded(Device::CurrentMemoryUse().resident / kBytesPerMb)}});
  *this = {};
  return figures;
}

JsonValue FrameLog::WorstCalls() const {
  JsonValue calls = JsonValue::Array();
  for (const Graphics::DrawCall& call : worstCalls_) calls.Append(Describe(call));
  return JsonValue::Object({{"calls", std::move(calls)}});
}

}  // namespace Drive

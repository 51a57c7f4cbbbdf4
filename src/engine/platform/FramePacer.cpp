#include "engine/platform/FramePacer.h"

#include <algorithm>
#include <thread>

namespace Engine {

float FramePacer::NextFrame(int framesPerSecond) {
  const auto period = framesPerSecond > 0 ? SteadyClock::duration(std::chrono::seconds(1)) / framesPerSecond
                                          : SteadyClock::duration::zero();
  // Counting from when a frame was due, not from when the sleep ended, keeps the rate exact.
  const auto start = std::max(frameStart_ + period, SteadyClock::now());
  std::this_thread::sleep_until(start);
  const std::chrono::duration<float> length = start - frameStart_;
  frameStart_ = start;
  return std::min(length.count(), kLongestFrame);
}

}  // namespace Engine

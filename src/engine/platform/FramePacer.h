#pragma once

#include <chrono>

namespace Engine {

/// Keeps frames to a steady beat in real time.
class FramePacer {
public:
  /// A stall or a suspended machine is played as a frame of this many seconds, not as a leap.
  static constexpr float kLongestFrame = 0.1f;

  /// Sleeps until the next frame is due, and answers its length in seconds. A rate of 0 or less does not sleep.
  float NextFrame(int framesPerSecond);

private:
  using SteadyClock = std::chrono::steady_clock;

  SteadyClock::time_point frameStart_ = SteadyClock::now();
};

}  // namespace Engine

#include "engine/platform/FramePacer.h"

#include <thread>

#include <gmock/gmock.h>

namespace Engine {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

// On a busy machine only a lower bound of real time is certain; the one upper bound is generous.
TEST(FramePacerTest, KeepsTheBeatAndPlaysAStallAsOneLongFrame) {
  constexpr int kRate = 50;
  constexpr int kFrames = 10;
  const auto start = SteadyClock::now();
  FramePacer pacer;
  for (int frame = 0; frame < kFrames; ++frame) {
    const float seconds = pacer.NextFrame(kRate);
    EXPECT_GE(seconds, 1.0f / kRate - 1e-4f);
  }
  EXPECT_GE(SteadyClock::now() - start, 1000ms * kFrames / kRate);

  std::this_thread::sleep_for(300ms);
  EXPECT_FLOAT_EQ(pacer.NextFrame(kRate), FramePacer::kLongestFrame);

  const auto unpaced = SteadyClock::now();
  for (int frame = 0; frame < kFrames; ++frame) EXPECT_GE(pacer.NextFrame(0), 0);
  EXPECT_LT(SteadyClock::now() - unpaced, 1000ms * kFrames / kRate);
}

}  // namespace
}  // namespace Engine

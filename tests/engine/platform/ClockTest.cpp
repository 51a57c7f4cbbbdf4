/*
 * Checks the conversion between moments and dates, the ways the clock can be driven, and the
 * running time that ignores a change of the wall clock. Clock keeps its mode and zone in static
 * state, so a test that changes them puts them back at its end for the tests that follow.
 */
#include "engine/platform/Clock.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

// Ticks count from 0001-01-01 00:00:00 UTC; this is noon on 2024-01-01.
constexpr Ticks kNoon = 638'397'072'000'000'000;

TEST(ClockTest, ReadsOnlyRealMoments) {
  EXPECT_EQ(Clock::Parse("2024-01-01T12:00:00Z"), kNoon);
  for (const char* text : {"", "2024-01-01", "2024-01-01T12:00:00", "2023-02-29T12:00:00Z", "2024-01-01T12:00:00Zx"}) {
    EXPECT_EQ(Clock::Parse(text), std::nullopt) << text;
  }
  EXPECT_EQ(Clock::ToUtc(0).ToText(), "0001-01-01 00:00:00");
}

TEST(ClockTest, LocalDatesFollowTheZoneAndItsSummerTime) {
  Clock::SetTimeZone("Pacific/Auckland");
  // Auckland is 13 hours ahead in January, its summer, and 12 in July, so noon UTC falls on 01:00
  // and then on midnight of the next day.
  EXPECT_EQ(Clock::ToLocal(kNoon).ToText(), "2024-01-02 01:00:00");
  EXPECT_EQ(Clock::ToLocal(kNoon + 182 * kTicksPerDay).ToText(), "2024-07-02 00:00:00");
  EXPECT_EQ(Clock::FromLocal({2024, 1, 2, 1}), kNoon);
  Clock::SetTimeZone("UTC");
}

TEST(ClockTest, FollowsFramesOrStandsStillAndCanBeSkipped) {
  Clock::FollowGameTime(kNoon);
  // 3600 steps of 1/60 s must add up to the full minute, although 1/60 has no exact float.
  for (int frame = 0; frame < 3600; ++frame) Clock::Advance(1.0f / 60);
  Clock::Skip(kTicksPerDay);
  EXPECT_EQ(Clock::ToUtc(Clock::Now()).ToText(), "2024-01-02 12:01:00");
  Clock::Hold(kNoon);
  Clock::Advance(1);
  EXPECT_EQ(Clock::Now(), kNoon);
  Clock::UseRealTime();
}

TEST(ClockTest, TheRunningTimeSeesTimePassButNoClockThatIsSet) {
  Clock::FollowGameTime(kNoon);
  // What the wall clock is off by from the running time: only a set changes it.
  const auto setBy = [start = Clock::Now() - Clock::Elapsed()] { return Clock::Now() - Clock::Elapsed() - start; };
  Clock::Advance(0.5f);
  Clock::Skip(kTicksPerDay);
  Clock::Hold(kNoon + 2 * kTicksPerDay);
  // Advance, Skip and Hold move the wall clock and the running time alike, so their difference
  // stays; Adjust moves the wall clock alone.
  EXPECT_EQ(setBy(), 0);
  Clock::Adjust(-kTicksPerDay);
  Clock::Skip(3600 * kTicksPerSecond);
  EXPECT_EQ(setBy(), -kTicksPerDay);
  // Nor does going over to the system's clocks, which are read one after the other.
  Clock::UseRealTime();
  EXPECT_NEAR(setBy(), -kTicksPerDay, kTicksPerMillisecond);
}

TEST(ClockTest, TheRunningTimeKeepsItsBootUntilTheMachineStartsAgain) {
  Clock::FollowGameTime(kNoon);
  const std::string boot = Clock::BootId();
  EXPECT_FALSE(boot.empty());
  Clock::Skip(kTicksPerDay);
  Clock::Hold(kNoon);
  Clock::UseRealTime();
  EXPECT_EQ(Clock::BootId(), boot) << "the tools' running time stays that of their own boot";
  Clock::Reboot();
  const std::string next = Clock::BootId();
  EXPECT_NE(next, boot);
  Clock::Reboot();
  EXPECT_NE(Clock::BootId(), next);
}

}  // namespace
}  // namespace Engine

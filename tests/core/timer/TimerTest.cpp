#include <vector>

#include "core/ConstDefine.h"
#include "core/save/CommonServerData.h"
#include "core/timer/TimerManager.h"
#include "engine/base/Error.h"
#include "engine/platform/Clock.h"
#include "support/engine/OfflineTest.h"

namespace Zorvik {
namespace {

class TimerTest : public OfflineTest {
protected:
  static void Tick(float seconds, int times = 1) {
    for (int i = 0; i < times; ++i) TimerManager::Instance().Update(seconds, 2 * seconds);
  }
  std::function<void()> Note(char letter) {
    return [this, letter] { journal_ += letter; };
  }

  Scope owner_;
  std::string journal_;
};

TEST_F(TimerTest, FiresOnceATickAndNeverInTheTickOfItsMaking) {
  After(owner_, 0, [this] { After(owner_, 0, Note('b')); });
  After(owner_, 1, Note('r'), {.isLoop = true});
  After(owner_, 5, Note('u'), {.isUnscaledTime = true});
  for (const float seconds : {1.5f, 1.5f, 0.6f, 0.6f}) {
    Tick(seconds);
    journal_ += '|';
  }
  EXPECT_EQ(journal_, "|ru|b|r|");
}

TEST_F(TimerTest, RepeatingTimerOutlivesItsFailures) {
  const auto fail = [] { throw Error("a timer fails"); };
  const Timer once = After(owner_, 1, fail);
  const Timer repeating = After(owner_, 1, fail, {.isLoop = true});
  Tick(1, 4);
  EXPECT_FALSE(once);
  EXPECT_TRUE(repeating);
  ExpectProblems(4, 0);
}

TEST_F(TimerTest, RemoveAllInsideAnActionSparesOnlyLastingTimers) {
  Scope gone;
  After(owner_, 1, [] { TimerManager::Instance().RemoveAll(false); });
  After(owner_, 1, Note('x'));
  After(gone, 1, Note('y'), {.isAutoDestory = false});
  const Timer lasting = After(owner_, 3, Note('l'), {.isAutoDestory = false});
  gone.Reset();
  Tick(1, 2);
  lasting.SetStopped(true);
  Tick(1, 5);
  EXPECT_EQ(journal_, "");
  lasting.SetStopped(false);
  Tick(1);
  EXPECT_EQ(journal_, "l");
}

TEST_F(TimerTest, RemoveAllWithCompletionRunsTheLiveActionsNewestFirst) {
  const Timer removed = After(owner_, 0, Note('r'));
  After(owner_, 5, Note('a'));
  const Timer lasting = After(owner_, 5, Note('l'), {.isAutoDestory = false});
  After(owner_, 5, Note('b'));
  TimerManager::Instance().RemoveTimer(removed);
  TimerManager::Instance().RemoveAll(true);
  EXPECT_EQ(journal_, "bla");
  Tick(1);
  EXPECT_EQ(journal_, "bla") << "the removed timer was due, yet never fires";
  EXPECT_TRUE(lasting);
  EXPECT_FLOAT_EQ(lasting.Elapsed(), 1);
}

TEST_F(TimerTest, NewDayIsPublishedEveryMinuteAfterMidnight) {
  Clock::Hold(Clock::FromLocal({2024, 1, 1, 23, 30}));
  CommonData().lastLoginTimeTicks = TimerManager::GetCurrentTime();
  Bus::Subscribe(owner_, ConstDefine::Event_StartNewDay, Note('d'));
  Tick(60, 3);
  Clock::Skip(1800 * kTicksPerSecond);
  Tick(60, 2);
  EXPECT_EQ(journal_, "dd");
}

TEST_F(TimerTest, AClockIsSetOnlyWhereItMovesOtherwiseThanTheRunningTime) {
  Clock::Hold(Clock::FromUtc({2024, 1, 8, 12}));
  TimerManager::Instance().WatchClockFrom(0);
  Tick(0.1f);
  std::vector<std::pair<std::int64_t, std::int64_t>> sets;
  Bus::Subscribe(owner_, ConstDefine::Event_ClockSetBack,
                 [&](const ClockSet& set) { sets.emplace_back(set.span, set.days); });
  constexpr Ticks kMinute = 60 * kTicksPerSecond;
  constexpr Ticks kWeek = 7 * kTicksPerDay;
  // Steps of under a second, as a network clock's corrections make, are told once they add up to one.
  for (int step = 0; step < 2; ++step) {
    Clock::Adjust(-kTicksPerSecond / 2);
    Tick(0.1f);
  }
  // Time that passes, a machine asleep among it, is no set.
  Clock::Skip(2 * 3600 * kTicksPerSecond);
  Tick(0.1f);
  // The calendar's days follow all that the clock was set by in the run: back a week and right again a couple of
  // minutes short gives back the whole week, in one step or in two.
  Clock::Adjust(-kWeek);
  Tick(0.1f);
  Clock::Adjust(kWeek - 2 * kMinute);
  Tick(0.1f);
  Clock::Adjust(-kWeek);
  Tick(0.1f);
  Clock::Adjust(kTicksPerDay);
  Tick(0.1f);
  Clock::Adjust(6 * kTicksPerDay);
  Tick(0.1f);
  EXPECT_EQ(sets, (std::vector<std::pair<std::int64_t, std::int64_t>>{{kTicksPerSecond, 0},
                                                                      {kWeek, kWeek},
                                                                      {-(kWeek - 2 * kMinute), -kWeek},
                                                                      {kWeek, kWeek},
                                                                      {-kTicksPerDay, -kTicksPerDay},
                                                                      {-6 * kTicksPerDay, -6 * kTicksPerDay}}));

  // At a start with no running time saved, a clock ahead of the saved latest moment is time closed; one behind it
  // goes back by the span, and nothing of the last run's sets is carried. The time closed shortens a set by whole
  // days, so the calendar's days follow the nearest whole days, and a later set in the run counts from them.
  sets.clear();
  TimerManager::Instance().WatchClockFrom(Clock::Now() - kTicksPerDay - 29 * kMinute);
  TimerManager::Instance().WatchClockFrom(Clock::Now() + kWeek - 10 * kMinute);
  TimerManager::Instance().WatchClockFrom(Clock::Now() + kTicksPerDay / 2 - kMinute);
  TimerManager::Instance().WatchClockFrom(Clock::Now() + kTicksPerDay - 30 * kMinute);
  Tick(0.1f);
  Clock::Adjust(kTicksPerDay);
  Tick(0.1f);
  EXPECT_EQ(sets, (std::vector<std::pair<std::int64_t, std::int64_t>>{{kWeek - 10 * kMinute, kWeek},
                                                                      {kTicksPerDay / 2 - kMinute, 0},
                                                                      {kTicksPerDay - 30 * kMinute, kTicksPerDay},
                                                                      {-kTicksPerDay, -kTicksPerDay}}));

  // A day that turns on the calendar moves by whole days, allowing a minute for the change to be made.
  for (const auto& [span, days] : {std::pair<Ticks, int>{kWeek - kMinute / 2, 7},
                                   {kWeek - 2 * kMinute, 6},
                                   {23 * 60 * kMinute, 0},
                                   {kTicksPerDay, 1}}) {
    EXPECT_EQ(TimerManager::WholeDaysOf(span), days * kTicksPerDay) << span;
  }
}

TEST_F(TimerTest, CalendarHelpers) {
  const Ticks start = Clock::FromUtc({2024, 1, 1});
  for (const auto& [span, days] :
       {std::pair<Ticks, int>{0, 0}, {1, 1}, {-5, 0}, {kTicksPerDay, 1}, {3 * kTicksPerDay, 3}}) {
    EXPECT_EQ(TimerManager::GetIntervalDays(start, start + span), days) << span;
  }
  Clock::Hold(kUnixEpochTicks + kTicksPerSecond);
  EXPECT_EQ(TimerManager::GetCurrentTime(TimeUnit::Second, true), 1);
  EXPECT_EQ(TimerManager::Sec_2_HMS(3599), "00:59:59");
  EXPECT_EQ(TimerManager::Sec_2_HMS(360'000), "100:00:00");
  EXPECT_EQ(TimerManager::Sec_To_HMS(90'061), "25:01:01");
}

}  // namespace
}  // namespace Zorvik

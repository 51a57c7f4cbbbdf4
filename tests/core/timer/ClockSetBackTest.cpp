#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "bridge/attribution/AdjustDotManager.h"
#include "core/config/ConfigManager.h"
#include "core/save/CommonServerData.h"
#include "core/save/DataManager.h"
#include "core/timer/TimerManager.h"
#include "economy/lives/HeartManager.h"
#include "economy/promotions/PromotionManager.h"
#include "economy/sign/SignManager.h"
#include "engine/platform/Clock.h"
#include "progress/recorders/RecorderManager.h"
#include "progress/tasks/DailyTaskManager.h"
#include "support/game/GameTest.h"
#include "support/game/KillTest.h"

namespace Zorvik {
namespace {

constexpr std::int64_t kWeek = 7 * 86'400;

std::int64_t Seconds(Ticks ticks) {
  return ticks / kTicksPerSecond;
}

/// Seconds until the local day of that moment is over: what a daily rule waits for.
std::int64_t UntilTheDayAfter(Ticks moment) {
  const DateTime date = Clock::ToLocal(moment);
  return Seconds(Clock::FromLocal({date.year, date.month, date.day}) + kTicksPerDay - Clock::Now());
}

PromotionInfo& HallGift() {
  constexpr int kDailyOffer = 102;
  return PromotionManager::Instance().allPromotionGiftDic[kDailyOffer];
}

/// A wait that the game keeps, and what is left of it as the game reads it: seconds, or days counted.
struct SavedWait {
  std::string_view name;
  std::function<std::int64_t()> left;
  bool isDays = false;
  /// Kept in memory only, so that a relaunch starts it again.
  bool isSaved = true;
};

/// The waits counted in seconds: a set-back by part of a day keeps them too.
std::vector<SavedWait> CountdownWaits() {
  return {
      {"the next life", [] { return std::int64_t{HeartManager::Instance().GetNeedTime()}; }},
      {"the unlimited lives", [] { return std::int64_t{HeartManager::Instance().GetInfiniteTime()}; }},
      {"a promotion's open period",
       [] { return std::int64_t{PromotionManager::Instance().GetGiftRemanentTime(HallGift())}; }},
  };
}

class ClockSetBackTest : public Drive::GameTest {
protected:
  void SetUp() override {
    Run("hall\ntasks open");
    // One wait of each owner, started through the owner.
    HeartManager::Instance().AddHeartNum(-1);
    HeartManager::Instance().AddInfiniteLife(3600, true);
    PromotionManager::Instance().Init(PromotionActiveType::Hall);
    PromotionPopManager::Instance().CheckGiftCanPopWindow(ConfigManager::Instance().GetPromotionDataById(103));
    SignManager::Instance().SignIn(SignManager::kNextDay, 1);
    CommonData().lastPayTime = TimerManager::GetCurrentTime();
    SaveCommonData();
    RecorderManager::Instance().Record(RecorderType::Open_TicketTipView_times_today, 1, true);
    Wait(1.5f);
  }

  static std::vector<std::int64_t> Read(const std::vector<SavedWait>& waits) {
    std::vector<std::int64_t> left;
    for (const SavedWait& wait : waits) left.push_back(wait.left());
    return left;
  }
};

TEST_F(ClockSetBackTest, EverySavedWaitKeepsWhatWasLeftWhileTheGameRunsAndWhileItIsClosed) {
  std::vector<SavedWait> waits = CountdownWaits();
  waits.insert(waits.end(),
               {
                   {"the pop-ups' spacing",
                    [] {
                      const auto* popped = PromotionPopManager::Instance().giftPopDic.Find(PromotionGiftType::Normal);
                      return popped ? PromotionManager::curTime() - popped->lastPopTime : -1;
                    },
                    false, false},
                   {"the daily tasks", [] { return Seconds(DailyTaskManager::GetVaildRemainTime(TaskType::Day)); }},
                   {"the next sign-in", [] { return UntilTheDayAfter(SignManager::Instance().lastSignTime); }},
                   {"the price fall's days away",
                    [] {
                      return std::int64_t{TimerManager::GetIntervalDays(SignManager::Instance().lastSignTime,
                                                                        TimerManager::GetCurrentTime())};
                    },
                    true},
                   {"the video gate's days since the purchase",
                    [] {
                      return std::int64_t{
                          TimerManager::GetIntervalDays(CommonData().lastPayTime, TimerManager::TodayZeroTicks())};
                    },
                    true},
                   {"a daily count",
                    [] {
                      const Recorder* recorder =
                          RecorderManager::Instance().GetRecorder(RecorderType::Open_TicketTipView_times_today);
                      return UntilTheDayAfter(recorder->LastRecordTime());
                    }},
                   {"the launch's day", [] { return UntilTheDayAfter(CommonData().lastLoginTimeTicks); }},
                   {"the attribution's login days",
                    [] {
                      return std::int64_t{TimerManager::GetIntervalDays(
                          DataManager::Instance().GetData<AdjustDotServerData>().lastLoginZeroTicks,
                          TimerManager::TodayZeroTicks())};
                    },
                    true},
               });
  constexpr std::int64_t kSecondsPlayed = 5;
  const auto expectKept = [&](const std::vector<std::int64_t>& before, std::string_view when, std::int64_t closed) {
    const std::vector<std::int64_t> after = Read(waits);
    for (std::size_t i = 0; i < waits.size(); ++i) {
      if (closed > 0 && !waits[i].isSaved) continue;
      EXPECT_NEAR(after[i], before[i] - (waits[i].isDays ? 0 : closed), kSecondsPlayed)
          << waits[i].name << ", " << when;
    }
  };

  const std::vector<std::int64_t> before = Read(waits);
  Run(fmt::format("set-clock -{}\nwait 1", kWeek));
  expectKept(before, "set back while the game runs", 0);

  // The date goes back a week as the game closes: the start has only the clock to go by, and it went back a week.
  const std::vector<std::int64_t> beforeClosing = Read(waits);
  Run(fmt::format("set-clock -{}\nrestart", kWeek));
  Run("hall");
  PromotionManager::Instance().Init(PromotionActiveType::Hall);
  expectKept(beforeClosing, "set back while the game is closed", 0);
  EXPECT_FALSE(SignManager::Instance().IsCanSignIn()) << "a set-back date is no new day";
}

TEST_F(ClockSetBackTest, AQuitKeepsTheLatestMomentSoThatASetBackWhileClosedGrowsNoWait) {
  const std::vector<SavedWait> waits = CountdownWaits();
  // Well after the last look of the minute at the clock, and set back by part of a day while closed.
  Wait(50);
  const std::vector<std::int64_t> before = Read(waits);
  Run("set-clock -7200\nrestart");
  Run("hall");
  PromotionManager::Instance().Init(PromotionActiveType::Hall);
  const std::vector<std::int64_t> after = Read(waits);
  constexpr std::int64_t kSecondsPlayed = 5;
  for (std::size_t i = 0; i < waits.size(); ++i) {
    EXPECT_LE(after[i], before[i]) << waits[i].name << " grew";
    EXPECT_GE(after[i], before[i] - kSecondsPlayed) << waits[i].name << " shrank";
  }
}

/// The lines, so many times over.
std::string Repeated(std::string_view lines, int times) {
  std::string script;
  for (int time = 0; time < times; ++time) script += lines;
  return script;
}

/// Moves of the clock, and time that passes, open or closed, in between.
struct ClockMoves {
  std::string_view name;
  std::string_view script;
  /// Seconds closed while the clock was set back, which a start on another boot cannot tell from the set: the waits
  /// counted in seconds keep them.
  std::int64_t closedUnseen = 0;
};

// A clock that gains and is put right again and again: the part of each set below a second adds up.
const std::string kSmallSetsForward = Repeated("set-clock 1.9\nwait 0.5\n", 300);

const ClockMoves kMoves[] = {
    {"back a week and right in one step", "set-clock -604800\nwait 2\nset-clock 604800"},
    {"right in two steps", "set-clock -604800\nwait 2\nset-clock 86400\nwait 2\nset-clock 518400"},
    {"right a couple of minutes short", "set-clock -604800\nwait 2\nset-clock 604680"},
    {"right a couple of minutes long", "set-clock -604800\nwait 2\nset-clock 604920"},
    {"back, closed 20 min, right", "set-clock -604800\nwait 2\nskip-clock 1200\nrestart\nhall\nset-clock 604800"},
    {"back a day as the game closes, right while it runs", "set-clock -86400\nrestart\nhall\nset-clock 86400"},
    {"back a day, closed a day and 29 min", "set-clock -86400\nwait 2\nskip-clock 88140\nrestart\nhall"},
    {"forward two days, closed a while, back",
     "set-clock 172800\nwait 2\nskip-clock 600\nrestart\nhall\nset-clock -172800"},
    {"asleep two hours", "wait 2\nskip-clock 7200"},
    {"back 2 hours and left so", "set-clock -7200\nwait 2"},
    {"forward 1.9 s 300 times", kSmallSetsForward},
    // On the same boot the running time tells the time closed from the set.
    {"a day fast, set right while closed half an hour",
     "set-clock 86400\nwait 2\nset-clock -86400\nskip-clock 1800\nrestart\nhall"},
    {"back a week while closed 21 min", "skip-clock 1260\nset-clock -604800\nrestart\nhall"},
    {"a day fast, set right while closed 13 h",
     "set-clock 86400\nwait 2\nset-clock -86400\nskip-clock 46800\nrestart\nhall"},
    // On another, time closed shortens a set by whole days, as the start sees it.
    {"a day fast, set right while closed half an hour, on another boot",
     "set-clock 86400\nwait 2\nset-clock -86400\nskip-clock 1800\nreboot\nhall", 1800},
    {"back a week while closed 21 min, on another boot", "skip-clock 1260\nset-clock -604800\nreboot\nhall", 1260},
};

class ClockMovesTest : public ClockSetBackTest, public testing::WithParamInterface<ClockMoves> {
protected:
  /// The time that really passed since the start of the moves, as the clock would show it had nobody set it.
  Ticks RealNow() const { return wallAtStart_ + (Clock::Elapsed() - elapsedAtStart_); }
  /// What the clock is off by, beyond whole days: a calendar day turns by so much early or late.
  Ticks PartOfADayOff() const {
    const Ticks off = Clock::Now() - RealNow();
    const Ticks days = (off + (off >= 0 ? kTicksPerDay / 2 : -kTicksPerDay / 2)) / kTicksPerDay;
    return std::abs(off - days * kTicksPerDay);
  }
  int RealDaysPassed() const {
    const auto day = [](Ticks moment) { return Clock::FromUtc(DayOf(moment)) / kTicksPerDay; };
    return static_cast<int>(day(RealNow()) - day(wallAtStart_));
  }
  static DateTime DayOf(Ticks moment) {
    const DateTime local = Clock::ToLocal(moment);
    return {local.year, local.month, local.day};
  }
  /// Today's sign-in, taken or offered, counts once for every real day.
  static int SignInsTakenOrOffered() {
    SignManager& sign = SignManager::Instance();
    sign.UpdateSignInfo();
    return sign.signInTime + (sign.IsCanSignIn() ? 1 : 0);
  }
  /// Takes what is offered, as a player would, so that the next real day is judged against it.
  void ExpectDailyThingsOnRealDays(std::string_view when) const {
    EXPECT_EQ(SignInsTakenOrOffered(), signInsAtStart_ + RealDaysPassed()) << "the sign-ins, " << when;
    if (SignManager::Instance().IsCanSignIn()) SignManager::Instance().SignIn(SignManager::kNextDay, 1);
    // The day's tasks turn at the same hour every day.
    Ticks turn = tasksEndAtStart_;
    while (turn <= RealNow()) turn += kTicksPerDay;
    EXPECT_NEAR(Seconds(DailyTaskManager::GetVaildRemainTime(TaskType::Day)), Seconds(turn - RealNow()),
                Seconds(kMinute + PartOfADayOff()))
        << "the daily tasks' end, " << when;
  }

  void SetUp() override {
    ClockSetBackTest::SetUp();
    wallAtStart_ = Clock::Now();
    elapsedAtStart_ = Clock::Elapsed();
    signInsAtStart_ = SignInsTakenOrOffered();
    tasksEndAtStart_ = wallAtStart_ + DailyTaskManager::GetVaildRemainTime(TaskType::Day);
  }

  static constexpr Ticks kMinute = 60 * kTicksPerSecond;
  Ticks wallAtStart_ = 0;
  Ticks elapsedAtStart_ = 0;
  int signInsAtStart_ = 0;
  Ticks tasksEndAtStart_ = 0;
};

void PrintTo(const ClockMoves& moves, std::ostream* out) {
  *out << moves.name;
}

TEST_P(ClockMovesTest, EveryWaitEndsWhenItWouldHaveAndEveryRealDayHasItsDailyThingsOnce) {
  const std::vector<SavedWait> waits = CountdownWaits();
  const std::vector<std::int64_t> before = Read(waits);
  Run(GetParam().script);
  Wait(1);
  if (GetParam().script.find("restart") != std::string_view::npos ||
      GetParam().script.find("reboot") != std::string_view::npos) {
    PromotionManager::Instance().Init(PromotionActiveType::Hall);
  }
  const std::int64_t passed = Seconds(RealNow() - wallAtStart_);
  const std::vector<std::int64_t> after = Read(waits);
  for (std::size_t i = 0; i < waits.size(); ++i) {
    // A wait over by now has nothing left to compare.
    if (before[i] - passed <= Seconds(kMinute)) continue;
    EXPECT_NEAR(after[i], before[i] - passed + GetParam().closedUnseen, Seconds(kMinute)) << waits[i].name;
  }
  ExpectDailyThingsOnRealDays("after the moves");
  // The next real day brings the next of each, neither at once nor a day late.
  const Ticks nextNoon = Clock::FromLocal(DayOf(RealNow())) + kTicksPerDay + kTicksPerDay / 2;
  Run(fmt::format("skip-clock {}\nwait 61", Seconds(nextNoon - RealNow())));
  ExpectDailyThingsOnRealDays("at noon on the next real day");
}

/// A case's name as a test's: its letters and digits.
template <class Case>
std::string NameOf(const testing::TestParamInfo<Case>& info) {
  std::string name;
  for (const char letter : info.param.name) {
    if (std::isalnum(static_cast<unsigned char>(letter))) name += letter;
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Moves, ClockMovesTest, testing::ValuesIn(kMoves), NameOf<ClockMoves>);

/// Sets forward, each by less than two seconds, and the lives that the real time since gives back.
struct SmallSets {
  std::string_view name;
  int livesTaken;
  int sets;
  double by;
  double apart;
};

class SmallSetsTest : public Drive::GameTest, public testing::WithParamInterface<SmallSets> {};

void PrintTo(const SmallSets& sets, std::ostream* out) {
  *out << sets.name;
}

TEST_P(SmallSetsTest, TheLivesComeBackWithTheRealTimeAndNotWithWhatTheSetsLeftBelowASecond) {
  const SmallSets& sets = GetParam();
  Run("hall");
  HeartManager& hearts = HeartManager::Instance();
  hearts.AddHeartNum(-sets.livesTaken);
  const Ticks startedAt = Clock::Elapsed();
  Run(Repeated(fmt::format("set-clock {}\nwait {}\n", sets.by, sets.apart), sets.sets));
  ASSERT_TRUE(hearts.CheckHeartEnough());
  const std::int64_t passed = Seconds(Clock::Elapsed() - startedAt);
  const int period = HeartManager::ONE_HEART_NEED_SECOND;
  const auto lives = static_cast<int>(HeartManager::HEART_MAX - sets.livesTaken + passed / period);
  ASSERT_LT(lives, HeartManager::HEART_MAX);
  EXPECT_EQ(hearts.HeartNum(), lives);
  constexpr int kRounding = 2;
  EXPECT_NEAR(hearts.GetNeedTime(), period - passed % period, kRounding);
}

INSTANTIATE_TEST_SUITE_P(Sets, SmallSetsTest,
                         testing::Values(SmallSets{"2000 sets of 1.5 s over 33 min", 3, 2000, 1.5, 0.99},
                                         SmallSets{"300 sets of 1.9 s", 1, 300, 1.9, 0.48},
                                         SmallSets{"600 sets back by 1.5 s", 1, 600, -1.5, 0.99}),
                         NameOf<SmallSets>);

class KilledSetBackTest : public Drive::KillTest {};

TEST_F(KilledSetBackTest, MovesNoWaitTwiceWhereverAKillFalls) {
  Run("hall\ntasks open");
  HeartManager::Instance().AddInfiniteLife(3600, true);
  Wait(1.5f);
  const auto lives = [] { return std::int64_t{HeartManager::Instance().GetInfiniteTime()}; };
  const auto tasks = [] { return Seconds(DailyTaskManager::GetVaildRemainTime(TaskType::Day)); };
  const std::int64_t livesLeft = lives();
  const std::int64_t tasksLeft = tasks();
  // Each launch plays on, so what was left is counted down by the time played since, on the clock as it went.
  const Ticks seen = Clock::Now();
  const auto played = [&] { return Seconds(Clock::Now() + kWeek * kTicksPerSecond - seen); };
  ForEachKill([&] { Run(fmt::format("set-clock -{}\nwait 0.5", kWeek)); },
              [&](int landed, int writes) {
                SCOPED_TRACE(testing::Message() << "killed after " << landed << " of " << writes << " writes");
                Run("hall");
                constexpr std::int64_t kRounding = 2;
                EXPECT_GE(lives(), livesLeft - played() - kRounding) << "the unlimited lives were moved back twice";
                EXPECT_GE(tasks(), tasksLeft - played() - kRounding) << "the tasks' end was moved back twice";
                if (landed < writes) return;
                EXPECT_NEAR(lives(), livesLeft - played(), kRounding);
                EXPECT_NEAR(tasks(), tasksLeft - played(), kRounding);
              });
}

}  // namespace
}  // namespace Zorvik

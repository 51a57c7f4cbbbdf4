#include <cstdint>
#include <functional>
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
  Run(fmt::format("skip-clock -{}\nwait 1", kWeek));
  expectKept(before, "set back while the game runs", 0);

  // The date goes back a week while the game is closed for ten minutes: they count as time gone by.
  constexpr std::int64_t kClosed = 600;
  const std::vector<std::int64_t> beforeClosing = Read(waits);
  Run(fmt::format("skip-clock -{}\nrestart", kWeek - kClosed));
  Run("hall");
  PromotionManager::Instance().Init(PromotionActiveType::Hall);
  expectKept(beforeClosing, "set back while the game is closed", kClosed);
  EXPECT_FALSE(SignManager::Instance().IsCanSignIn()) << "a set-back date is no new day";
}

TEST_F(ClockSetBackTest, AQuitKeepsTheLatestMomentSoThatASetBackWhileClosedGrowsNoWait) {
  const std::vector<SavedWait> waits = CountdownWaits();
  // Well after the last look of the minute at the clock, and set back by part of a day while closed.
  Wait(50);
  const std::vector<std::int64_t> before = Read(waits);
  Run("skip-clock -7200\nrestart");
  Run("hall");
  PromotionManager::Instance().Init(PromotionActiveType::Hall);
  const std::vector<std::int64_t> after = Read(waits);
  constexpr std::int64_t kSecondsPlayed = 5;
  for (std::size_t i = 0; i < waits.size(); ++i) {
    EXPECT_LE(after[i], before[i]) << waits[i].name << " grew";
    EXPECT_GE(after[i], before[i] - kSecondsPlayed) << waits[i].name << " shrank";
  }
}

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
  ForEachKill([&] { Run(fmt::format("skip-clock -{}\nwait 0.5", kWeek)); },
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

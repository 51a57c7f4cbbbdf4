#include "core/timer/TimerManager.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <ranges>
#include <tuple>
#include <utility>

#include "core/ConstDefine.h"
#include "core/save/CommonServerData.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/platform/Clock.h"

namespace Zorvik {
namespace {

constexpr float kDayCheckSeconds = 60;
constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;
constexpr float kSecondsPerDay = 86'400;
// Smaller moves, as a network clock's small corrections make, add up until they come to this.
constexpr Ticks kSmallestSet = kTicksPerSecond;
// The end of the year 9999: a saved moment beyond it is taken as this, so that sums of moments cannot overflow.
constexpr Ticks kLatestMoment = 3'155'378'975'999'999'999;
// A slow hand at the settings falls short of whole days.
constexpr Ticks kShortOfWholeDays = 60 * kTicksPerSecond;

}  // namespace

TimerManager::TimerManager() {
  LookFromHere();
  AddTimer(*this, kDayCheckSeconds, &CheckDayChange, {.isLoop = true, .isAutoDestory = false});
}

Timer TimerManager::AddTimer(Owner owner, float triggerTime, std::function<void()> action, TimerOptions options) {
  Timer timer;
  timer.state_ = std::make_shared<Timer::State>(
      Timer::State{std::move(owner), std::move(action), triggerTime, options, currentFrame_});
  return timerList_.emplace_back(std::move(timer));
}

// Only marks, since it may be called from an action while `Update` walks the list.
void TimerManager::RemoveAll(bool isCallOnComplete) {
  const std::vector<Timer> timers = timerList_;
  for (const Timer& timer : timers | std::views::reverse) {
    if (isCallOnComplete) timer.Fire();
    if (timer.state_->options.isAutoDestory) timer.Remove();
  }
}

void TimerManager::Update(float deltaTime, float unscaledDeltaTime) {
  // Before the timers, so that none of them sees a moment that the clock's set has not moved yet.
  WatchClock();
  for (std::size_t i = 0; i < timerList_.size(); ++i) {
    const Timer timer = timerList_[i];
    if (timer) Tick(timer, timer.state_->options.isUnscaledTime ? unscaledDeltaTime : deltaTime);
  }
  std::erase_if(timerList_, [](const Timer& timer) {
    // A handle that is kept must not keep what the action captured.
    if (!timer) timer.state_->action = nullptr;
    return !timer;
  });
  currentFrame_ = (currentFrame_ + 1) % std::numeric_limits<int>::max();
}

int TimerManager::LiveCount() const {
  return static_cast<int>(std::ranges::count_if(timerList_, &Timer::IsLive));
}

void TimerManager::Tick(const Timer& timer, float seconds) const {
  Timer::State& state = *timer.state_;
  if (!state.isStop) state.time += seconds;
  if (state.time < state.triggerTime || state.frame == currentFrame_) return;
  timer.Fire();
  state.options.isLoop ? timer.Restart() : timer.Remove();
}

void TimerManager::CheckDayChange() {
  // The latest moment reaches the disk once a minute, so that a set-back after a kill is measured from near its end.
  SaveCommonData();
  if (IsNewDay(CommonData().lastLoginTimeTicks)) Bus::Publish(ConstDefine::Event_StartNewDay, "");
}

void TimerManager::WatchClockFrom(const ClockLook& saved) {
  LookFromHere();
  runSetBack_ = 0;
  runSpan_ = 0;
  const Ticks behind = std::clamp<Ticks>(saved.wall, 0, kLatestMoment) - latestMoment_;
  if (behind < kSmallestSet) return;
  Log::Warning("the clock is {} s behind the latest moment it showed: the saved moments go back with it",
               behind / kTicksPerSecond);
  if (const std::optional<Ticks> closed = TimeClosedSince(saved)) {
    PublishSet(behind + *closed);
    return;
  }
  // The time closed is unknown, and it shortens a clock set right by whole days.
  runSetBack_ = NearestWholeDaysOf(behind);
  Publish(behind, runSetBack_);
}

std::optional<std::int64_t> TimerManager::TimeClosedSince(const ClockLook& saved) const {
  if (saved.boot.empty() || saved.boot != Clock::BootId()) return std::nullopt;
  // A damaged or foreign running time, from the future or too far back to subtract.
  if (saved.elapsed > elapsedAtLook_ || saved.elapsed < elapsedAtLook_ - kLatestMoment) return std::nullopt;
  return elapsedAtLook_ - saved.elapsed;
}

void TimerManager::WatchClock() {
  const Ticks now = Clock::Now();
  latestMoment_ = now;
  latestElapsed_ = Clock::Elapsed();
  const Ticks span = wallAtLook_ + (latestElapsed_ - elapsedAtLook_) - now;
  if (std::abs(span) < kSmallestSet) return;
  Log::Warning("the clock was set {} by {} s: the saved moments move with it", span > 0 ? "back" : "forward",
               std::abs(span) / kTicksPerSecond);
  LookFromHere();
  PublishSet(span);
}

void TimerManager::PublishSet(std::int64_t span) {
  const Ticks days = WholeDaysOf(runSetBack_ + span) - WholeDaysOf(runSetBack_);
  runSetBack_ += span;
  Publish(span, days);
}

void TimerManager::Publish(std::int64_t span, std::int64_t days) {
  const Ticks seconds = (runSpan_ + span) / kTicksPerSecond - runSpan_ / kTicksPerSecond;
  runSpan_ += span;
  Bus::Publish(ConstDefine::Event_ClockSetBack, ClockSet{.span = span, .seconds = seconds, .days = days});
}

void TimerManager::LookFromHere() {
  wallAtLook_ = Clock::Now();
  elapsedAtLook_ = Clock::Elapsed();
  latestMoment_ = wallAtLook_;
  latestElapsed_ = elapsedAtLook_;
}

std::int64_t TimerManager::WholeDaysOf(std::int64_t span) {
  if (span < 0) return -WholeDaysOf(-span);
  return (span + kShortOfWholeDays) / kTicksPerDay * kTicksPerDay;
}

std::int64_t TimerManager::NearestWholeDaysOf(std::int64_t span) {
  if (span < 0) return -NearestWholeDaysOf(-span);
  return (span + kTicksPerDay / 2) / kTicksPerDay * kTicksPerDay;
}

std::int64_t TimerManager::GetCurrentTime(TimeUnit unit, bool isInteractional) {
  const Ticks ticks = Clock::Now() - (isInteractional ? kUnixEpochTicks : 0);
  switch (unit) {
    case TimeUnit::Ticks: return ticks;
    case TimeUnit::Millisecond: return ticks / kTicksPerMillisecond;
    case TimeUnit::Second: return ticks / kTicksPerSecond;
  }
  Log::Error("Error GetCurrentTime 尚未处理的时间单位：{}", unit);
  return 0;
}

bool TimerManager::IsNewDay(std::int64_t lastTime) {
  return IsNewDay(lastTime, Clock::ZoneOffsetAt(lastTime));
}

bool TimerManager::IsNewDay(std::int64_t lastTime, int zoneOffset) {
  const DateTime last = Clock::ToZone(lastTime, zoneOffset);
  const DateTime today = Clock::ToLocal(Clock::Now());
  return std::tie(last.year, last.month, last.day) < std::tie(today.year, today.month, today.day);
}

std::int64_t TimerManager::TodayZeroTicks() {
  const DateTime now = Clock::ToLocal(Clock::Now());
  return Clock::FromUtc({now.year, now.month, now.day});
}

int TimerManager::GetIntervalDays(std::int64_t last, std::int64_t now) {
  // In `float` at every step: divided in `double`, the rounded difference of exactly one day comes out as two.
  // The ticks come from save files, so their difference wraps and does not overflow.
  const auto ticks = static_cast<Ticks>(static_cast<std::uint64_t>(now) - static_cast<std::uint64_t>(last));
  return CeilToInt(static_cast<float>(ticks) / static_cast<float>(kTicksPerSecond) / kSecondsPerDay);
}

std::string TimerManager::Sec_2_HMS(std::int64_t duration) {
  const std::int64_t seconds = std::max<std::int64_t>(duration, 0);
  return fmt::format("{:02}:{:02}:{:02}", seconds / kSecondsPerHour, seconds % kSecondsPerHour / kSecondsPerMinute,
                     seconds % kSecondsPerMinute);
}

}  // namespace Zorvik

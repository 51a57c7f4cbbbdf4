#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/singleton/Singleton.h"
#include "core/timer/Timer.h"
#include "engine/base/Enum.h"

namespace Zorvik {

ENGINE_ENUM(TimeUnit, Ticks, Millisecond, Second);

/// The game's delays and repetitions, and its calendar.
class TimerManager final : public Singleton<TimerManager> {
public:
  TimerManager();

  Timer AddTimer(Owner owner, float triggerTime, std::function<void()> action, TimerOptions options = {});
  void RemoveTimer(const Timer& timer) { timer.Remove(); }
  /// Removes the timers that belong to the scene. With `isCallOnComplete` every live timer first fires, newest first.
  void RemoveAll(bool isCallOnComplete);
  /// One tick. A timer fires at most once in it, however long the frame was.
  void Update(float deltaTime, float unscaledDeltaTime);
  int LiveCount() const;

  /// UTC, counted from 0001-01-01 or, with `isInteractional`, from 1970-01-01.
  static std::int64_t GetCurrentTime(TimeUnit unit = TimeUnit::Ticks, bool isInteractional = false);
  /// Whether today's local date is later than that of those UTC ticks. A clock set back to an earlier date starts no
  /// new day: that waits until the clock has passed the saved date again.
  static bool IsNewDay(std::int64_t lastTime);
  /// The start of today as the local clock shows it: local ticks, not UTC ones.
  static std::int64_t TodayZeroTicks();
  /// The latest moment the clock has shown, in this launch or, as the save keeps it, before.
  std::int64_t LatestMoment() const { return latestMoment_; }
  /// Takes the latest moment that the save remembers and looks at the clock against it. A clock earlier than the
  /// latest moment publishes "Event_ClockSetBack" with the span in ticks, and the owners of saved moments move them
  /// back by as much: a wait keeps what was left of it, whichever way the clock went back. A span that falls short of
  /// whole days by up to an hour is a date set back while the game was closed, and counts as those days, so that the
  /// time closed counts too. A clock that comes forward again by as much as it was set back by, and not yet set right
  /// (`CommonServerData::setBackTicks`), was set right: the span published is then negative, and the moments go
  /// forward again, so that a clock set back and then right neither gives nor takes.
  void WatchClockFrom(std::int64_t saved);
  /// The whole days of a set-back, allowing a minute; negative for a clock set right. A moment that a calendar day
  /// turns on moves by whole days only: moved by part of a day, its day would turn early.
  static std::int64_t WholeDaysOf(std::int64_t span);
  /// The days between two tick counts, rounded up.
  static int GetIntervalDays(std::int64_t last, std::int64_t now);
  /// "hh:mm:ss", the hours counting on past a day.
  static std::string Sec_2_HMS(std::int64_t duration);
  static std::string Sec_To_HMS(std::int64_t duration) { return Sec_2_HMS(duration); }

private:
  void Tick(const Timer& timer, float seconds) const;
  static void CheckDayChange();
  /// `frameSeconds`: what the frame took, by which the clock rightly ran on.
  void WatchClock(float frameSeconds);
  /// The clock is `ahead` of the latest moment, beyond the time that went by.
  static void SetRightIfAhead(std::int64_t ahead);

  std::vector<Timer> timerList_;
  int currentFrame_ = 0;
  std::int64_t latestMoment_ = 0;
};

/// Moves a saved moment back by a set-back, or forward by a negative one. A moment of 0 or less stands for never, or
/// marks something, and stays.
inline void MoveBack(std::int64_t& moment, std::int64_t span) {
  if (moment > 0) moment = std::max<std::int64_t>(moment - span, 1);
}

}  // namespace Zorvik

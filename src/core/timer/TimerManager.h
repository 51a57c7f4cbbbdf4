#pragma once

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
  /// The days between two tick counts, rounded up.
  static int GetIntervalDays(std::int64_t last, std::int64_t now);
  /// "hh:mm:ss", the hours counting on past a day.
  static std::string Sec_2_HMS(std::int64_t duration);
  static std::string Sec_To_HMS(std::int64_t duration) { return Sec_2_HMS(duration); }

private:
  void Tick(const Timer& timer, float seconds) const;
  static void CheckDayChange();

  std::vector<Timer> timerList_;
  int currentFrame_ = 0;
};

}  // namespace Zorvik

#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/singleton/Singleton.h"
#include "core/timer/ClockSet.h"
#include "core/timer/Timer.h"
#include "engine/base/Enum.h"
#include "engine/platform/Clock.h"

namespace Zorvik {

ENGINE_ENUM(TimeUnit, Ticks, Millisecond, Second);

/// A look at the clock: the wall clock, the machine's running time, and the boot that counts it.
struct ClockLook {
  std::int64_t wall = 0;
  std::int64_t elapsed = 0;
  /// Empty where unknown, as in a save written before the running time was kept.
  std::string boot;
};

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
  /// The same for a moment saved where the local clock was `zoneOffset` seconds ahead of UTC: its day is the date it
  /// had there, so that a move to another zone brings a new day early only once, as a traveller's.
  static bool IsNewDay(std::int64_t lastTime, int zoneOffset);
  /// The start of today as the local clock shows it: local ticks, not UTC ones.
  static std::int64_t TodayZeroTicks();
  /// The latest moment the clock has shown: the last look at it.
  std::int64_t LatestMoment() const { return latestMoment_; }
  /// The latest look, with the running time at that moment.
  ClockLook LatestLook() const { return {latestMoment_, latestElapsed_, Clock::BootId()}; }
  /// Looks at the clock against the latest look that the save remembers, at a start. A clock ahead of that moment
  /// counts as time that passed; a clock behind it publishes "Event_ClockSetBack". On the same boot the running time
  /// tells the time closed, so the set is known and is judged as one made while the game runs. Otherwise the saved
  /// moments go back by what the clock is behind, and the calendar's by its nearest whole days. From here on the clock
  /// is watched against the machine's running time (`Clock::Elapsed`).
  void WatchClockFrom(const ClockLook& saved);
  /// With no running time saved.
  void WatchClockFrom(std::int64_t saved) { WatchClockFrom(ClockLook{.wall = saved}); }
  /// The whole days of a span that the clock was set back by, allowing a minute; negative for a clock set forward.
  static std::int64_t WholeDaysOf(std::int64_t span);
  /// The whole days of a span that a start found the clock behind by, where the running time cannot tell the time
  /// closed that is in it: the nearest ones.
  static std::int64_t NearestWholeDaysOf(std::int64_t span);
  /// The days between two tick counts, rounded up.
  static int GetIntervalDays(std::int64_t last, std::int64_t now);
  /// "hh:mm:ss", the hours counting on past a day.
  static std::string Sec_2_HMS(std::int64_t duration);
  static std::string Sec_To_HMS(std::int64_t duration) { return Sec_2_HMS(duration); }

private:
  void Tick(const Timer& timer, float seconds) const;
  static void CheckDayChange();
  /// A wall clock that moved otherwise than the running time was set, either way.
  void WatchClock();
  /// Tells the owners of saved moments that the clock went back by `span` (forward if negative).
  void PublishSet(std::int64_t span);
  void Publish(std::int64_t span, std::int64_t days);
  void LookFromHere();
  /// The time closed since a saved look, where the running time tells it.
  std::optional<std::int64_t> TimeClosedSince(const ClockLook& saved) const;

  std::vector<Timer> timerList_;
  int currentFrame_ = 0;
  std::int64_t latestMoment_ = 0;
  std::int64_t latestElapsed_ = 0;
  /// Both clocks at the last set, or at the start of the watch.
  std::int64_t wallAtLook_ = 0;
  std::int64_t elapsedAtLook_ = 0;
  /// What the clock was set back by in this run, a start counting as its whole days. The calendar's moments follow the
  /// whole days of the sum, not of each step, so that a clock set right in steps, or a little short, gives them back
  /// all they lost.
  std::int64_t runSetBack_ = 0;
  /// All that the moments went back by in this run, so that the moments counted in seconds follow its whole seconds.
  std::int64_t runSpan_ = 0;
};

}  // namespace Zorvik

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// 100 ns. A moment is a count of them since 0001-01-01 00:00 UTC.
using Ticks = std::int64_t;

inline constexpr Ticks kTicksPerMillisecond = 10'000;
inline constexpr Ticks kTicksPerSecond = 1000 * kTicksPerMillisecond;
inline constexpr Ticks kTicksPerDay = 86'400 * kTicksPerSecond;
inline constexpr Ticks kUnixEpochTicks = 621'355'968'000'000'000;

/// A moment as a calendar and a clock show it.
struct DateTime {
  int year = 1, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0;

  bool IsSameDate(const DateTime& other) const {
    return year == other.year && month == other.month && day == other.day;
  }
  /// "2024-01-31 23:59:59"
  std::string ToText() const;
  bool operator==(const DateTime&) const = default;
};

/// The wall clock, and the machine's running time beside it. The local time zone is the system's, or `TZ`.
namespace Clock {

/// The wall clock: anyone may set it.
Ticks Now();
/// How long the machine has run, suspended or not, from an arbitrary start. Nobody can set it, so a wall clock that
/// moves otherwise than this was set.
Ticks Elapsed();
/// The boot of the machine that the running time counts from: running times of two boots tell nothing of the time
/// between them. Empty where the system names none.
const std::string& BootId();

DateTime ToUtc(Ticks moment);
DateTime ToLocal(Ticks moment);
/// How far the local clock was ahead of UTC at that moment, in seconds; negative west of Greenwich.
int ZoneOffsetAt(Ticks moment);
/// The moment as a clock shows it that is that far ahead of UTC.
DateTime ToZone(Ticks moment, int zoneOffset);
Ticks FromUtc(const DateTime& time);
Ticks FromLocal(const DateTime& time);
/// Reads "2024-01-01T12:00:00Z"; nothing for any other form or an impossible date.
std::optional<Ticks> Parse(std::string_view text);

// For tools and tests. These settings outlast a restart of the engine, as time does.

/// The system's clock, which is the default.
void UseRealTime();
/// From `start` on, it moves with the frames' unscaled time.
void FollowGameTime(Ticks start);
/// It stands still. A change of source is time that passes: the running time moves as the wall clock does.
void Hold(Ticks moment);
/// Time passes, as while the machine sleeps: both clocks move on, whatever they follow.
void Skip(Ticks span);
/// The wall clock is set, either way, as a hand at the settings or the network's time does. The running time stays.
void Adjust(Ticks span);
/// The machine starts again, as while the game is closed: another boot. The running time goes on as it was, since
/// what it counts from is nothing to the game.
void Reboot();
/// An IANA name such as "Asia/Tokyo", or a POSIX rule.
void SetTimeZone(const std::string& zone);

/// Tells both that a frame has passed.
void Advance(float seconds);

}  // namespace Clock
}  // namespace Engine

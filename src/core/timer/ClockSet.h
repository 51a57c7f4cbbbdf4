#pragma once

#include <algorithm>
#include <cstdint>

#include "core/Prelude.h"
#include "engine/platform/Clock.h"

namespace Zorvik {

/// A wall clock that was set while the game ran, or that a start found behind the latest moment it had shown. The
/// owners of saved moments move them with it, so that every wait ends when it would have.
struct ClockSet {
  /// How far the clock went back, in ticks; negative for a clock set forward.
  std::int64_t span = 0;
  /// The span in the whole seconds that moments counted in seconds move by. The parts of a second that a set leaves
  /// are carried to the next, so that many small sets move such moments as far as the clock went.
  std::int64_t seconds = 0;
  /// The whole days, in ticks, by which a moment that a calendar day turns on follows it: moved by part of a day, its
  /// day would turn at another hour.
  std::int64_t days = 0;
};

/// Moves a saved moment back by a span, or forward by a negative one. A moment of 0 or less stands for never, or
/// marks something, and stays.
inline void MoveBack(std::int64_t& moment, std::int64_t span) {
  if (moment > 0) moment = std::max<std::int64_t>(moment - span, 1);
}

}  // namespace Zorvik

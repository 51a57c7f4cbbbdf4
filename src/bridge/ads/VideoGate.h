#pragma once

#include <cstdint>

#include "core/timer/TimerManager.h"

namespace Zorvik {

/// Videos are kept from recent buyers and from players with diamonds to spend.
inline bool PassesVideoGate(std::int64_t lastPayTime, int diamonds) {
  constexpr int kDaysAfterPurchase = 30;
  constexpr int kMostDiamonds = 23;
  // The purchase is in UTC and the start of the day is local; they are compared as they stand.
  const int days = TimerManager::GetIntervalDays(lastPayTime, TimerManager::TodayZeroTicks());
  return days > kDaysAfterPurchase && diamonds <= kMostDiamonds;
}

}  // namespace Zorvik

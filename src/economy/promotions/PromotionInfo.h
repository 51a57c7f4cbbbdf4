#pragma once

#include <cstdint>

#include "engine/base/Enum.h"

namespace Zorvik {

ENGINE_ENUM(PromotionGiftType, None, Normal, Hot, FirstCharge, Free);
ENGINE_ENUM(PromotionActiveType, None, Shop, Hall, Story);
ENGINE_ENUM(PromotionGiftState, None, Open, Closed);

/// The saved state of one gift. Times are seconds since 0001-01-01 UTC.
struct PromotionInfo {
  int id = 0;
  int state = 0;  ///< A `PromotionGiftState`.
  /// Bought, or claimed, in the current opening.
  bool isBought = false;
  /// When the current opening began.
  std::int64_t addTime = 0;
  /// The last per-second update; `addTime` until the first one.
  std::int64_t curTime = 0;
  /// When the gift last closed or was bought.
  std::int64_t finishTime = 0;
  int activeTimes = 0;
  int getTimes = 0;
  std::int64_t lastShowTime = 0;
  int goToShopTimes = 0;

  PromotionGiftState State() const { return PromotionGiftState{state}; }
  /// Made or activated, and not yet seen by an update.
  bool IsNew() const { return addTime == curTime; }

  template <class Archive>
  void Fields(Archive& ar) {
    ar("id", id);
    ar("state", state);
    ar("isBought", isBought);
    ar("addTime", addTime);
    ar("curTime", curTime);
    ar("finishTime", finishTime);
    ar("activeTimes", activeTimes);
    ar("getTimes", getTimes);
    ar("lastShowTime", lastShowTime);
    ar("goToShopTimes", goToShopTimes);
  }
};

}  // namespace Zorvik

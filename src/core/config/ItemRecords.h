#pragma once

#include <array>
#include <string>

#include "core/config/RewardObject.h"

namespace Zorvik {

/// A row of "item".
struct ItemData {
  int itemId = 0;
  std::string name;
  int type = 0;
  std::string desc;
  std::string icon;

  template <class Archive>
  void Fields(Archive& ar) {
    ar("itemId", itemId);
    ar("name", name);
    ar("type", type);
    ar("desc", desc);
    ar("icon", icon);
  }
};

/// A row of "gift": a fixed reward and a weighted draw.
struct GiftData {
  int giftId = 0;
  std::string desc;
  int fixRewardId = 0;
  int fixRewardCount = 0;
  std::array<RewardObject, 6> randomRewards;
  int randomNum = 0;  ///< How many of them are drawn.

  template <class Archive>
  void Fields(Archive& ar) {
    ar("giftId", giftId);
    ar("desc", desc);
    ar("fixRewardId", fixRewardId);
    ar("fixRewardCount", fixRewardCount);
    RewardSlotFields(ar, randomRewards, "randomRewardId", "randomRewardCount", "randomRewardWeight");
    ar("randomNum", randomNum);
  }
};

/// A row of "checkin".
struct SignData {
  static constexpr int kDaily = 1;
  static constexpr int kMilestone = 2;

  int id = 0;
  int type = 0;
  int day = 0;  ///< For a milestone, the number of sign-ins.
  std::array<RewardObject, 5> items;

  template <class Archive>
  void Fields(Archive& ar) {
    ar("id", id);
    ar("type", type);
    ar("day", day);
    RewardSlotFields(ar, items, "itemId", "itemCount");
  }
};

}  // namespace Zorvik

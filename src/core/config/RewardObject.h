#pragma once

#include <span>
#include <string>

#include "core/Prelude.h"

namespace Zorvik {

/// So many of one item. An unused slot of a table is all zero.
struct RewardObject {
  int id = 0;
  int count = 0;
  int weight = 0;  ///< Its chance in a gift's draw.

  bool operator==(const RewardObject&) const = default;
};

/// A table spells its reward slots as numbered properties: "rewardId1", "rewardCount1", "rewardId2" and so on.
template <class Archive>
void RewardSlotFields(Archive& ar, std::span<RewardObject> slots, const char* id, const char* count,
                      const char* weight = nullptr) {
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const std::string number = std::to_string(i + 1);
    ar(id + number, slots[i].id);
    ar(count + number, slots[i].count);
    if (weight) ar(weight + number, slots[i].weight);
  }
}

}  // namespace Zorvik

/*
 * Splits a gift's condition text at each bar and returns the numbers in their written order, so
 * "3|7" gives 3 and 7.
 */
#include "economy/promotions/GiftConditions.h"

#include "engine/base/Log.h"
#include "engine/base/Parse.h"
#include "engine/base/Strings.h"

namespace Zorvik {

std::vector<int> GiftConditionIds(const PromotionData& gift) {
  std::vector<int> ids;
  // No text means no conditions, which is not logged as an error.
  if (gift.condition.empty()) return ids;
  for (const auto& part : Split(gift.condition, '|')) {
    if (const auto id = ParseNumber<int>(part)) {
      ids.push_back(*id);
    } else {
      Log::Error("gift_promotion {}: the condition \"{}\" is no number", gift.id, part);
    }
  }
  return ids;
}

}  // namespace Zorvik

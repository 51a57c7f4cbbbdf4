#pragma once

#include <vector>

#include "core/config/ShopRecords.h"

namespace Zorvik {

/// The ids of "active_condition" that a gift names. A part that is no number is logged and left out.
std::vector<int> GiftConditionIds(const PromotionData& gift);

}  // namespace Zorvik

#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"
#include "core/config/ShopRecords.h"
#include "engine/scene/Node.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Zorvik {

/// "Claim" for a free gift; else the store's own price once it has listed the good, and the dollar price before.
std::string PromotionPriceText(const PromotionData& gift, const GoodData& good);
/// A label of one or two words; an empty one hides the ribbon.
void ShowPromotionRibbon(const std::string& label, const Ref<Node>& holder, const Ref<Text>& first,
                         const Ref<Text>& second);
/// What a discount good holds, headline first. Other goods show none.
std::vector<RewardObject> PromotionRewards(const GoodData& good);
/// A small reward of a list: the item's icon and its count.
void ShowPromotionReward(const Ref<Node>& slot, const RewardObject& reward);

}  // namespace Zorvik

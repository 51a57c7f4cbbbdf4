/*
 * Turns a promotion and its good into what a window displays: a price, a ribbon and a list of
 * rewards. The functions keep no state between calls; PromotionRewards selects the rewards, and
 * ShowPromotionReward then fills one slot for one of them.
 */
#include "economy/promotions/PromotionTexts.h"

#include <fmt/format.h>

#include "bridge/SDKBridge.h"
#include "core/resource/RTexture.h"
#include "core/util/GameUtils.h"
#include "economy/items/Item.h"
#include "economy/pay/PayManager.h"
#include "engine/base/Strings.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"

namespace Zorvik {
namespace {

constexpr int kDiscountGood = 3;

}  // namespace

std::string PromotionPriceText(const PromotionData& gift, const GoodData& good) {
  // The gift's own price decides whether it is free, whatever the good costs.
  if (gift.price <= 0) return "Claim";
  const auto& products = PayManager::Instance().productsDic;
  if (SDKBridge::Instance().HasSDK() && !products.empty()) {
    if (const ProductData* product = products.Find(good.googleId)) return product->price;
  }
  // Reached without an SDK, with an empty product list or when the list lacks this good: a
  // price_en of 4.99 reads "$4.99".
  return fmt::format("${}", good.price_en);
}

void ShowPromotionRibbon(const std::string& label, const Ref<Node>& holder, const Ref<Text>& first,
                         const Ref<Text>& second) {
  holder->SetActive(!label.empty());
  if (label.empty()) return;
  const auto words = Split(label, ' ');
  first->SetText(words[0]);
  // A one-word label clears the second text, so no earlier word stays there. Words after the
  // second are not shown.
  second->SetText(words.size() >= 2 ? words[1] : std::string_view());
}

std::vector<RewardObject> PromotionRewards(const GoodData& good) {
  std::vector<RewardObject> rewards;
  if (good.type != kDiscountGood) return rewards;
  for (const RewardObject& reward : good.rewards) {
    // Ids of 0 or less are skipped and the order is kept: ids 0, 5, 7 give 5, 7, with 5 as the
    // headline.
    if (reward.id > 0) rewards.push_back(reward);
  }
  return rewards;
}

void ShowPromotionReward(const Ref<Node>& slot, const RewardObject& reward) {
  const bool isLives = reward.id == ToInt(Item::HP_15_MIN);
  slot->FindDeep<Text>("rewardItemNumText")
      ->SetText(isLives ? GameUtils::GetItemNumDesc(reward.id, reward.count) : std::to_string(reward.count));
  if (auto icon = RTexture::Instance().LoadItemIcon(reward.id)) slot->FindDeep<Image>("rewardItemImg")->SetSprite(icon);
}

}  // namespace Zorvik

/*
 * Turns the store's text answers into typed ones, matches them to waiting purchases and books the
 * successful ones. An answer goes through Parse, then Settle, and on success its product id
 * reaches BookPurchase. Each BookPurchase call raises the payment count, so it must run once per
 * settled purchase.
 */
#include "bridge/Purchases.h"

#include <algorithm>

#include "bridge/attribution/AdjustDotManager.h"
#include "core/ConstDefine.h"
#include "core/config/ConfigManager.h"
#include "core/save/CommonServerData.h"
#include "core/timer/TimerManager.h"
#include "economy/items/ItemManager.h"
#include "economy/pay/PayManager.h"
#include "economy/shop/GoodType.h"
#include "economy/shop/ShopManager.h"
#include "engine/base/Strings.h"

namespace Zorvik {
namespace {

std::optional<AdjustDotType> SuccessEventOf(GoodType type) {
  switch (type) {
    case GoodType::Pack: return AdjustDotType::purchase_pack_buysucc;
    case GoodType::Coins: return AdjustDotType::purchase_coins_buysucc;
    case GoodType::Discount: return AdjustDotType::purchase_discount_buysucc;
    default: return std::nullopt;
  }
}

}  // namespace

std::optional<PayAnswer> PayAnswer::Parse(std::string_view text) {
  const std::vector<std::string_view> parts = Split(text, ',');
  if (parts.size() < 2) return std::nullopt;
  const std::optional<int> code = ParseNumber<int>(Trim(parts[0]));
  // A failure may name no product, so "1," parses, while "0," is refused because a success has to
  // say what was bought.
  if (!code || (*code == 0 && parts[1].empty())) return std::nullopt;
  return PayAnswer{*code, std::string(parts[1])};
}

bool WaitingPurchases::Settle(const PayAnswer& answer) {
  const bool isAnyOne = !answer.IsSuccess() && answer.productId.empty();
  // With pack, coins, pack waiting, "0,pack" ends the first pack, and "1," then ends coins as the
  // oldest left. On an empty list begin equals end, so nothing is settled.
  const auto waiting = isAnyOne ? productIds_.begin() : std::ranges::find(productIds_, answer.productId);
  if (waiting == productIds_.end()) return false;
  productIds_.erase(waiting);
  return true;
}

bool WaitingPurchases::IsWaiting(std::string_view productId) const {
  return std::ranges::find(productIds_, productId) != productIds_.end();
}

void BookPurchase(const std::string& productId) {
  // The count rises first because the claim below carries the new number.
  CommonData().payCount = ++PayManager::Instance().payCount;
  const GoodData good = ConfigManager::Instance().GetGoodDataByProductId(productId);
  // The grant goes out first, with this note; the count follows in the common record.
  ItemManager::Instance().NoteClaim(ShopManager::PurchaseClaim(PayManager::Instance().payCount, good.goodId));
  if (const auto event = SuccessEventOf(static_cast<GoodType>(good.type))) {
    AdjustDotManager::Instance().TrackEvent(*event, {good.adjust});
  }
  Bus::Publish(ConstDefine::Event_PayCallbackReward, productId);
  // SDKBridge::HasVideoAD reads this time to keep videos from recent buyers.
  CommonData().lastPayTime = TimerManager::GetCurrentTime();
  SaveCommonData();
}

}  // namespace Zorvik

#include "economy/shop/PurchaseReceiver.h"

#include "bridge/SDKBridge.h"
#include "core/config/ConfigManager.h"
#include "core/util/GlobalFunction.h"
#include "economy/items/ItemChangeReason.h"
#include "economy/shop/PayFailPopView.h"
#include "economy/shop/ShopManager.h"
#include "engine/base/Log.h"
#include "ui/window/UIManager.h"

namespace Zorvik {
namespace {

// The hall hears the same results and grants them itself while it is shown.
bool HallGrants() {
  return UI::UIManager::Instance().IsShowWindow("HallView");
}

}  // namespace

void PurchaseReceiver::Init() {
  events_.Reset();
  Bus::Subscribe(events_, ConstDefine::Event_PayCallbackReward,
                 [this](const std::string& productId) { OnPayCallbackReward(productId); });
}

ItemChangeReason PurchaseReceiver::GrantReason(const GoodData& good) {
  return good.goodId == kRewardGoodId ? ItemChangeReason::Reward : ItemChangeReason::ShopBuy;
}

void PurchaseReceiver::OnPayCallbackReward(const std::string& productId) {
  if (productId == SDKBridge::kFailedPurchase) {
    if (!HallGrants()) UI::PayFailPopView::Open(productId);
    return;
  }
  const GoodData good = ConfigManager::Instance().GetGoodDataByProductId(productId);
  if (good.goodId == 0) return Log::Warning("no good is sold as {}", productId);
  // The count reaches the file with the save of the purchase that follows this announcement.
  ShopManager::Instance().AddBuyCount(good.goodId);
  if (!HallGrants()) GlobalFunction::ShowGiftBox(good, true, GrantReason(good));
}

}  // namespace Zorvik

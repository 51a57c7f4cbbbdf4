#include "characters/wardrobe/CartPayment.h"

#include <vector>

#include "characters/wardrobe/GarderobeManager.h"
#include "characters/wardrobe/LookText.h"
#include "core/config/ConfigManager.h"
#include "economy/items/ItemManager.h"
#include "economy/pay/PayManager.h"

namespace Zorvik {

bool PayForCart() {
  std::vector<AppearanceInfoData> rows;
  int charge = 0;
  for (const auto& [pos, look] : GarderobeManager::Instance().ShoppingCarInfoDic) {
    rows.push_back(ConfigManager::Instance().GetAppearanceInfoData(look.id));
    charge += GarderobeManager::GetShoppingCarItemCost(rows.back());
  }
  ItemManager& items = ItemManager::Instance();
  if (items.GetItemCount(Item::Diamond) < charge) {
    // Asking for the whole sum at once charges nothing and leads the player to the shop.
    items.CheckAndCost(
        Item::Diamond, charge, [](bool) {}, ItemChangeReason::GarderobeAppearance);
    return false;
  }
  std::size_t paid = 0;
  // Each payment notes its look, so that a kill before the looks are recorded as owned costs no diamonds.
  for (const AppearanceInfoData& row : rows) {
    items.CheckAndBuy(
        Item::Diamond, GarderobeManager::GetShoppingCarItemCost(row), PayManager::LookPurchase(std::to_string(row.id)),
        [&paid](bool ok) { paid += ok ? 1 : 0; }, ItemChangeReason::GarderobeAppearance, LookPaymentNote(row));
  }
  return paid == rows.size();
}

}  // namespace Zorvik

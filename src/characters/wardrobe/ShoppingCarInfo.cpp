/*
 * Shows one cart entry in a node cloned from the template. The constructor and later changes fill
 * the row through RefreshData, and the remove button hands the position to GarderobeManager
 * instead of changing the cart itself. When the manager signals that the view closes, the node is
 * destroyed and rowRoot becomes null, which the other methods check.
 */
#include "characters/wardrobe/ShoppingCarInfo.h"

#include "characters/wardrobe/GarderobeManager.h"
#include "characters/wardrobe/LookText.h"
#include "core/config/ConfigManager.h"
#include "core/resource/RTexture.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"

namespace Zorvik {

ShoppingCarInfo::ShoppingCarInfo(const Ref<Node>& rowTemplate, const Ref<Node>& parent, const AppearanceInfoData& ad)
    : rowRoot(rowTemplate->Clone(parent)), id(ad.id) {
  shoppingCarItemIcon = rowRoot->Find<Image>("shoppingCarIcon");
  shoppingCarItemInfoTxt = rowRoot->Find<Text>("shoppingCarItemInfoTxt");
  shoppingCarRemoveBtn = rowRoot->Find<Button>("shoppingCarRemoveBtn");
  shoppingCarItemPriceTxt = rowRoot->FindDeep<Text>("shoppingCarItemPriceTxt");
  shoppingCarItemInfoTxt->GetNode().SetActive(false);
  shoppingCarRemoveBtn->OnClick(*this, [this] { OnItemManualRemoveFromShoppingCar(); });
  GarderobeManager::Instance().OnGarderobeViewClose.Add(*this, [this] { OnCLose(); });
  RefreshData(ad);
}

ShoppingCarInfo::~ShoppingCarInfo() = default;

bool ShoppingCarInfo::IsShown() const {
  return rowRoot && rowRoot->IsActive();
}

void ShoppingCarInfo::RefreshData(const AppearanceInfoData& ad) {
  if (!rowRoot) return;
  // Name, price and icon come from the configuration by id; the passed data supplies just the id
  // here.
  const AppearanceInfoData row = ConfigManager::Instance().GetAppearanceInfoData(ad.id);
  shoppingCarItemInfoTxt->SetText(row.name);
  shoppingCarItemPriceTxt->SetText(LookNumber(row.cost));
  // The remove button works from this copy, so a reused row removes its present look's position,
  // while id keeps the first look.
  appearanceInfoData = ad;
  rowRoot->SetActive(true);
  // Cleared first, so a look with no icon, or one that fails to load, does not show the previous
  // look's picture.
  ClearAsset();
  if (!row.icon.empty()) {
    if (auto sprite = RTexture::Instance().LoadSprite(row.icon)) shoppingCarItemIcon->SetSprite(std::move(sprite));
  }
}

void ShoppingCarInfo::ClearAsset() {
  // The picture goes with its last holder.
  if (rowRoot) shoppingCarItemIcon->SetSprite(nullptr);
}

void ShoppingCarInfo::DisableItem() {
  if (rowRoot) rowRoot->SetActive(false);
}

void ShoppingCarInfo::OnItemManualRemoveFromShoppingCar() {
  ClearAsset();
  GarderobeManager::Instance().ManualRemoveShoppingCar(
      ConfigManager::Instance().GetAppearanceInfoData(appearanceInfoData.id).position);
}

void ShoppingCarInfo::OnCLose() {
  if (!rowRoot) return;
  shoppingCarItemIcon->SetSprite(nullptr);
  rowRoot->Destroy();
  rowRoot = nullptr;
}

}  // namespace Zorvik

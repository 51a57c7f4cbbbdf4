/*
 * Clones a card node from a template and keeps its picture, price, buy panel and chosen mark in
 * step with one look. A click runs the card's own choice and then emits the wardrobe's choice
 * event, through which other cards learn that they are no longer chosen. Choosing the card's own
 * look tries it on and updates the cart; paying goes through ItemManager, and a later success
 * event redraws the card. A short timer blocks the buy button after a choice. Closing the wardrobe
 * destroys the node, and from then on an empty cardRoot makes the event handlers return early.
 */
#include "characters/wardrobe/ShowItemInfo.h"

#include "characters/RoleObject.h"
#include "characters/wardrobe/GarderobeManager.h"
#include "characters/wardrobe/LookText.h"
#include "core/audio/Sounds.h"
#include "core/config/ConfigManager.h"
#include "core/resource/RTexture.h"
#include "core/timer/TimerManager.h"
#include "economy/items/ItemManager.h"
#include "economy/pay/PayManager.h"
#include "engine/base/Log.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"

namespace Zorvik {

namespace {

constexpr std::string_view kClick = "sound_click";

// Texts, prices and positions are read from the configured row of an id; the record that comes
// with an event mainly tells which look is meant.
AppearanceInfoData Row(int id) {
  return ConfigManager::Instance().GetAppearanceInfoData(id);
}

}  // namespace

ShowItemInfo::ShowItemInfo(const Ref<Node>& cardTemplate, const Ref<Node>& parent, const AppearanceInfoData& aid,
                           std::string rName)
    : cardRoot(cardTemplate->Clone(parent)), roleName(std::move(rName)), id(aid.id), appearanceInfoData(aid) {
  // The template has to contain each node named in these lookups, since the results are used
  // without a test.
  showItemIcon = cardRoot->Find<Image>("showItemIcon");
  showItemNameTxt = cardRoot->Find<Text>("showItemNameTxt");
  showItemDiscountTagTxt = cardRoot->FindDeep<Text>("showItemDiscountTagTxt");
  showItemChooseBg = cardRoot->Find<Image>("showItemChooseBg");
  showItemChooseBtn = cardRoot->Find<Button>("showItemChooseBtn");
  showItemPriceTrans = cardRoot->Find("showItemPrice");
  showItemCostTxt = showItemPriceTrans->Find<Text>("showItemPriceTxt");
  showItemBuyInfoTrans = cardRoot->Find("showItemBuyInfo");
  showItemBuyBtnCostTxt = cardRoot->Find<Text>("showItemBuyInfo/showitemPriceTxt");
  showItemBuyBtn = cardRoot->Find<Button>("showItemBuyInfo/showItemBuyBtn");
  if (!aid.icon.empty()) {
    // With no icon name, or a sprite that does not load, the picture stays as the clone brought
    // it.
    if (auto sprite = RTexture::Instance().LoadSprite(aid.icon)) showItemIcon->SetSprite(std::move(sprite));
  }
  // Nothing in this class shows the name again, although RefreshData still fills in its text.
  showItemNameTxt->GetNode().SetActive(false);
  showItemBuyInfoTrans->SetActive(false);
  showItemChooseBg->GetNode().SetActive(false);
  RefreshData(aid);

  showItemBuyBtn->OnClick(*this, [this] {
    // The block is tested before the sound, so a tap that comes too early is silent.
    if (isForbidBuyItemBtn) return;
    PlaySound(kClick);
    OnItemBuyBegin();
  });
  showItemChooseBtn->OnClick(*this, [this, aid] { OnItemClick(aid); });
  // The subscriptions come last, when the node references are set and the first refresh is done,
  // because the handlers use both.
  GarderobeManager& wardrobe = GarderobeManager::Instance();
  wardrobe.OnShoppingCarItemRemoved.Add(*this, [this](const AppearanceInfoData& rad) { OnItemClick(rad); });
  wardrobe.OnAppearanceChoosed.Add(*this, [this](const AppearanceInfoData& rad) { OnItemChoose(rad); });
  wardrobe.OnAppearanceBuySuccess.Add(*this, [this](const AppearanceInfoData& rad) { RefreshData(rad); });
  wardrobe.OnGarderobeViewClose.Add(*this, [this] { OnCLose(); });
}

ShowItemInfo::~ShowItemInfo() {
  // The timer's callback writes to this card, so it must not outlive it.
  buyItemBtnForbidTimer.Remove();
}

bool ShowItemInfo::IsOwned() const {
  return GarderobeManager::IsAppearancePaid(id);
}

void ShowItemInfo::ShowPrice(bool shown) {
  showItemPriceTrans->SetActive(shown);
}

void ShowItemInfo::SetActive(bool active) {
  if (cardRoot) cardRoot->SetActive(active);
}

bool ShowItemInfo::IsChosen() const {
  // The mark belongs to the cloned node, so cardRoot has to be tested first.
  return cardRoot && showItemChooseBg->GetNode().IsActive();
}

// Events about other looks are dropped by id. After a purchase of this look, IsOwned is asked
// afresh, which hides the price and the buy panel.
void ShowItemInfo::RefreshData(const AppearanceInfoData& rad) {
  if (rad.id != id || !cardRoot) return;
  const AppearanceInfoData row = Row(rad.id);
  appearanceInfoData = rad;
  showItemNameTxt->SetText(row.name);
  showItemDiscountTagTxt->SetText(LookNumber(row.discount));
  // A tag that offers nothing off is no tag.
  showItemDiscountTagTxt->GetNode().Parent()->SetActive(row.discount > 0);
  showItemCostTxt->SetText(LookNumber(row.cost));
  showItemBuyBtnCostTxt->SetText(LookNumber(row.cost));
  ShowPrice(!IsOwned());
  showItemBuyInfoTrans->SetActive(false);
}

// The emitted event also reaches this card's own subscription, so OnItemChoose runs a second time
// for the clicked card; the timer test there keeps a running wait from being started over.
void ShowItemInfo::OnItemClick(const AppearanceInfoData& rad) {
  if (rad.id != appearanceInfoData.id || !cardRoot) return;
  OnItemChoose(rad);
  GarderobeManager::Instance().OnAppearanceChoosed.Emit(appearanceInfoData);
}

void ShowItemInfo::OnItemChoose(const AppearanceInfoData& rad) {
  if (!cardRoot) return;
  const bool owned = IsOwned();
  if (rad.id != id) {
    if (!owned) {
      // Choosing another look ends the wait and restores the block. If this card was chosen at 0 s
      // and another at 0.3 s, the callback due at 0.5 s no longer unblocks it. Emptying the handle
      // lets the next choice start a full wait.
      buyItemBtnForbidTimer.Remove();
      buyItemBtnForbidTimer = {};
      isForbidBuyItemBtn = true;
    }
    ShowPrice(!owned);
    showItemBuyInfoTrans->SetActive(false);
    showItemChooseBg->GetNode().SetActive(false);
    return;
  }
  showItemChooseBg->GetNode().SetActive(true);
  if (!owned && !buyItemBtnForbidTimer) {
    buyItemBtnForbidTimer =
        TimerManager::Instance().AddTimer(*this, forbidTime, [this] { isForbidBuyItemBtn = false; });
  }
  // The buy panel shows the cost itself, so the plain price is hidden while the card is chosen; an
  // owned look shows neither.
  ShowPrice(false);
  showItemBuyInfoTrans->SetActive(!owned);

  GarderobeManager& wardrobe = GarderobeManager::Instance();
  const AppearanceInfoData row = Row(rad.id);
  switch (row.position) {
    case ToInt(ApprearancePos::Skin):
    case ToInt(ApprearancePos::Hair):
    case ToInt(ApprearancePos::Cloth):
      if (wardrobe.curRoleObj) {
        // The look passed on has a single entry, for this row's position. Without a current role
        // the try-on is skipped, but the cart is still updated below.
        wardrobe.curRoleObj->ChangeApprearance(Look{{static_cast<ApprearancePos>(row.position), row.type}}, true);
      }
      break;
    case ToInt(ApprearancePos::Background):
      if (wardrobe.OnBackGroudChanged) wardrobe.OnBackGroudChanged(id);
      break;
    // An unknown position returns here, before the cart is touched.
    default: Log::Error("换装失败，appearance数据读取错误  {}", id); return;
  }
  // An owned look has nothing to pay for, so whatever the cart holds for its position is taken
  // out; an unpaid one is put in.
  if (GarderobeManager::IsAppearancePaid(rad.id)) {
    wardrobe.RemoveShoppingCar(row.position);
  } else {
    wardrobe.AddShoppingCar(rad);
  }
}

void ShowItemInfo::OnItemBuyBegin() {
  const AppearanceInfoData look = appearanceInfoData;
  const int position = Row(id).position;
  ItemManager::Instance().CheckAndBuy(
      Item::Diamond, GarderobeManager::GetShoppingCarItemCost(look), PayManager::LookPurchase(std::to_string(look.id)),
      [position](bool ok) {
        if (ok) GarderobeManager::Instance().BuyAppearanceSuccess(position);
      },
      ItemChangeReason::GarderobeAppearance, LookPaymentNote(Row(id)));
}

void ShowItemInfo::OnCLose() {
  if (!cardRoot) return;
  showItemIcon->SetSprite(nullptr);
  cardRoot->Destroy();
  // This is the state that the handlers test for, and it makes a second close do nothing.
  cardRoot = nullptr;
}

}  // namespace Zorvik

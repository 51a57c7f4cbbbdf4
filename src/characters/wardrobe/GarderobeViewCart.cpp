/*
 * Keeps the cart's rows, badge and total in step with GarderobeManager, and runs saving and
 * buying. The manager's ShoppingCarInfoDic is the source, while the view keeps one row per
 * position and reuses it. RefreshSaveButtons decides between saving and buying by comparing the
 * model's look with the last saved ids. Both buttons end in the same save handler, but buying gets
 * there only after PayForCart succeeds.
 */
#include <algorithm>

#include "characters/RoleItem.h"
#include "characters/RoleObject.h"
#include "characters/wardrobe/CartPayment.h"
#include "characters/wardrobe/GarderobeManager.h"
#include "characters/wardrobe/GarderobeView.h"
#include "characters/wardrobe/ShoppingCarInfo.h"
#include "core/timer/TimerManager.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/LinearLayout.h"
#include "engine/ui/text/Text.h"
#include "match3/props/effects/EffectManager.h"

namespace Zorvik {
namespace {

constexpr std::string_view kCartEffect = "effect_circle";
/// Smaller than the board's burst, so that the cart's icon still shows through the flash.
constexpr float kCartEffectScale = 70;
constexpr std::string_view kIdle = "idle";
constexpr std::string_view kLaugh = "laugh";
constexpr float kBoughtIdleSeconds = 2;

}  // namespace

void GarderobeView::RefreshSaveButtons() {
  GarderobeManager& wardrobe = GarderobeManager::Instance();
  // A filled cart already counts as unsaved. With an empty one, a single differing position is
  // enough: saved id 12 against worn id 15 clears the flag and brings up the save group. Positions
  // without a saved id are skipped.
  wardrobe.isSaved = wardrobe.ShoppingCarInfoDic.empty();
  if (const RoleItem* model = wardrobe.CurModel()) {
    for (const auto& [pos, type] : model->m_apprearanceDic) {
      const int* saved = wardrobe.lastSavedItemIndexDic.Find(ToInt(pos));
      if (saved && *saved != AppearanceIdOf(pos, type)) wardrobe.isSaved = false;
    }
  }
  const bool cartEmpty = wardrobe.ShoppingCarInfoDic.empty();
  ShowSaveGroup(!wardrobe.isSaved && cartEmpty);
  ShowBuyGroup(!wardrobe.isSaved && !cartEmpty);
}

void GarderobeView::ShowSaveGroup(bool shown) {
  saveGroup->SetActive(shown);
}

void GarderobeView::ShowBuyGroup(bool shown) {
  buyGroup->SetActive(shown);
}

void GarderobeView::RefreshShoppingCar(int pos) {
  if (const Ref<Node> effect = EffectManager::Instance().Play2DEffect(kCartEffect, Ref<Node>(shoppingCarBtn->GetNode()),
                                                                      UiType.uiLayer, 0, 1)) {
    // Multiplies the effect's own scale, so uneven proportions survive.
    effect->SetLocalScale(effect->LocalScale() * kCartEffectScale);
  }
  GarderobeManager& wardrobe = GarderobeManager::Instance();
  const AppearanceInfoData* entry = wardrobe.ShoppingCarInfoDic.Find(pos);
  // A row outlives its entry: the position's next look refills it, and a position without an entry
  // only hides it. A new row is cloned just for a position's first entry.
  if (const std::unique_ptr<ShoppingCarInfo>* row = allShoppingCarInfos.Find(pos)) {
    if (entry) {
      (*row)->RefreshData(*entry);
    } else {
      (*row)->DisableItem();
    }
  } else if (entry) {
    allShoppingCarInfos[pos] = std::make_unique<ShoppingCarInfo>(shoppingCarItemInfo, shoppingCarScrollContent, *entry);
  }
  const bool empty = wardrobe.ShoppingCarInfoDic.empty();
  if (empty) shoppingCarScroll->SetActive(false);
  ShowSaveGroup(empty);
  ShowBuyGroup(!empty);
  // Skipped for an empty cart, so the old total stays in the text while the buy group is hidden.
  if (!empty) shoppingCarCostTxt->SetText(wardrobe.GetShoppingCarItemsCost(false));
  ShowCartCount(static_cast<int>(wardrobe.ShoppingCarInfoDic.size()));
  FitCartToRows();
}

void GarderobeView::FitCartToRows() {
  const Ref<LinearLayout> rows = shoppingCarScrollContent->Get<LinearLayout>();
  if (!rows) return;
  // The margin between the dropdown's edge and its rows.
  const float frame = shoppingCarScroll->Rect().Size().y - shoppingCarScrollContent->Parent()->Rect().Size().y;
  // With a margin of 40 and a maximum of 500, rows of 300 give a height of 340, while rows of 600
  // stop at 500 and are left to scroll.
  shoppingCarScroll->Rect().SetHeight(std::min(shoppingCarMaxHeight, frame + rows->PreferredSize(kVertical)));
}

void GarderobeView::ShowCartCount(int count) {
  shoppingCarCountTxt->SetText(count);
  // An empty cart wears no badge.
  const bool shown = count > 0;
  shoppingCarCountTxt->GetNode().SetActive(shown);
  if (Node* badge = shoppingCarBtn->GetNode().TryFind("countBadge")) badge->SetActive(shown);
}

void GarderobeView::OnShoppingCarBtnClick() {
  if (GarderobeManager::Instance().ShoppingCarInfoDic.empty()) {
    shoppingCarScroll->SetActive(false);
  } else {
    shoppingCarScroll->SetActive(!shoppingCarScroll->IsActive());
    FitCartToRows();
  }
}

void GarderobeView::ReplayChangeEffects() {
  // Switching off first gives nodes that are already active a new activation; setting them active
  // alone would change nothing.
  changedEffect->SetActive(false);
  changedEffect->SetActive(true);
  chooseClothAnima->SetActive(false);
  chooseClothAnima->SetActive(true);
}

void GarderobeView::KeepWornLook() {
  GarderobeManager& wardrobe = GarderobeManager::Instance();
  if (const RoleItem* model = wardrobe.CurModel()) {
    for (const auto& [pos, type] : model->m_apprearanceDic) {
      // The model stores types, but the saved dictionary holds appearance ids, the form
      // RefreshSaveButtons compares against.
      wardrobe.lastSavedItemIndexDic[ToInt(pos)] = AppearanceIdOf(pos, type);
    }
  }
}

void GarderobeView::OnShoppingCarSaveBtnClick() {
  GarderobeManager& wardrobe = GarderobeManager::Instance();
  ShowSaveGroup(false);
  ReplayChangeEffects();
  // Must come before SaveGarderobe, so that the saved ids already match the worn look when it
  // runs.
  KeepWornLook();
  wardrobe.SaveGarderobe();
  wardrobe.isSaved = true;
}

void GarderobeView::OnShoppingCarBuyBtnClick() {
  // A failed payment leaves here before the saved look, the cart or the buttons are touched.
  if (!PayForCart()) return;
  GarderobeManager& wardrobe = GarderobeManager::Instance();
  KeepWornLook();
  wardrobe.BuyAllAppearanceSuccess();
  wardrobe.SaveGarderobe();
  wardrobe.isSaved = true;
  ShowBuyGroup(false);
  // Shares the save handler's ending, which hides the save group and replays the change effects.
  OnShoppingCarSaveBtnClick();
}

void GarderobeView::SmoothPlayLater(std::string_view animation, float seconds) {
  // The timer belongs to Owner::Run() and captures nothing of the view, so it does not depend on
  // the window. The name is copied because a string_view could dangle by then, and the model is
  // looked up when the timer fires.
  TimerManager::Instance().AddTimer(Owner::Run(), seconds, [animation = std::string(animation)] {
    if (RoleItem* model = GarderobeManager::Instance().CurModel()) model->SmoothPlay(animation, true);
  });
}

void GarderobeView::OnItemBought(const AppearanceInfoData& /*aid*/) {
  ReplayChangeEffects();
  if (RoleItem* model = GarderobeManager::Instance().CurModel()) model->SmoothPlay(kLaugh, true);
  SmoothPlayLater(kIdle, kBoughtIdleSeconds);
}

}  // namespace Zorvik

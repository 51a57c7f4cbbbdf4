// The HUD's three booster buttons: arming, buying on the spot, the booster mask and the glows.

#include <array>

#include "core/audio/Sounds.h"
#include "economy/items/ItemChangeReason.h"
#include "economy/items/ItemManager.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/controls/Button.h"
#include "level/EliminateManager.h"
#include "level/hud/UILevelPanel.h"
#include "level/hud/UIPropItem.h"
#include "match3/board/CameraManager.h"
#include "match3/board/Managers.h"
#include "match3/board/file/LevelLoader.h"
#include "match3/props/effects/EffectManager.h"
#include "match3/props/input/CellInputManager.h"
#include "match3/rules/turn/LevelStateManager.h"
#include "ui/window/UIManager.h"
#include "ui/window/UIRoot.h"

namespace Zorvik::UI {
namespace {

constexpr std::string_view kGuide = "UIGuide";
constexpr std::string_view kGlow = "effect_UI_EveryDay_glow";
constexpr float kGlowScale = 0.8f;
constexpr int kGlowOrderInGuide = 2;
constexpr int kGlowOrder = 302;
// Added when the mask shows and taken off when it hides. The two must stay paired, or the button's
// order drifts by 400 each time.
constexpr int kMaskRaise = 400;
constexpr float kGlowShrinkSeconds = 0.6f;

// Used for the text on locked buttons. Whether a booster is locked comes from the level loader's
// state, not from this table.
const OrderedMap<Item, int> kPropUnlockLevels = {{Item::Hammer, 7}, {Item::Cross, 30}, {Item::Glove, 35}};

// Needs a live input manager; callers must have made sure that a level is running.
CellInputManager& Input() {
  return *Managers::cellInputManager;
}

bool TutorialIsDue() {
  return EliminateManager::Instance().NeedProceedGuide();
}

// Hint glows are destroyed at the end, click glows only switched off. The callback is tied to the
// glow itself.
void Shrink(const Ref<Node>& glow, bool destroy) {
  Tween::Scale(glow, 0, kGlowShrinkSeconds).OnComplete(*glow, [glow, destroy] {
    destroy ? glow->Destroy() : glow->SetActive(false);
  });
}

}  // namespace

int UILevelPanel::GetPropUnlockDict(Item item) {
  if (const auto level = kPropUnlockLevels.Find(item)) return *level;
  Log::Error("GetPropUnlockDict error! 尚未处理的Item : {}", item);
  // Tells the caller that the item has no entry; no valid level is negative.
  return -1;
}

void UILevelPanel::RefreshProps() {
  for (const auto& [item, button] : propDict_) SetPropState(item, false);
}

// Brings one button in line with the lock, the stock and the selection. With `select` set and none
// owned it also spends diamonds, so it must not be used as a plain refresh in that case.
void UILevelPanel::SetPropState(Item item, bool select) {
  UIPropItem& button = *propDict_.ValueOr(item);
  ItemManager& items = ItemManager::Instance();
  const int owned = items.GetItemCount(item);
  if (!LevelLoader::Instance().magicToolsState.ValueOr(item)) {
    button.SetState(UIPropState::Lock);
    // The flag is set as it is read, so repeated refreshes add the click handler only once.
    if (!std::exchange(button.HasLockHandler, true)) {
      button.LockBtn()->OnClick(*this, [this, item] { OnClickUnlockProp(item); });
    }
    if (owned > 0) button.SetCount(owned);
    // A locked booster stops here, before any price, purchase or focus.
    return;
  }
  if (owned <= 0) {
    button.SetPrice(items.GetItemPrice(item));
    if (select) {
      // Focus is given only if the payment goes through.
      if (items.CheckAndCostDiamond(item, ItemChangeReason::None)) {
        // The count is read again because `owned` predates the purchase.
        button.SetCount(items.GetItemCount(item));
        button.SetState(UIPropState::OnFocus);
        PlaySound("sound_get_item");
      }
      button.SetSelectMask2ByUILevel();
    } else {
      button.SetState(UIPropState::CanBuy);
    }
  } else if (select) {
    button.SetState(UIPropState::OnFocus);
    button.SetSelectMask2ByUILevel();
  } else {
    button.SetState(UIPropState::AlreadyHave);
    button.SetCount(owned);
  }
  // Comes last so that the infinite look is laid over whichever state was set above.
  if (items.IsInfinite(item)) button.SetInfinite();
}

// Only checks that the item is owned or can be paid for; the payment happens later in
// SetPropState. On failure it opens the shop.
bool UILevelPanel::CheckPropEnough(Item item) {
  ItemManager& items = ItemManager::Instance();
  if (items.GetItemCount(item) > 0 || items.CheckDiamondCost(item)) return true;
  UIManager::Instance().ShowWindow("ShopView");
  return false;
}

// The input manager holds the armed state, so the panel has no copy to keep in step.
bool UILevelPanel::IsArmed(Item item) const {
  switch (item) {
    case Item::Hammer: return Input().UseMagicHammerNext();
    case Item::Cross: return Input().UseMagicBombNext();
    case Item::Glove: return Input().UseMagicHandNext();
    default: return false;
  }
}

void UILevelPanel::Arm(Item item) {
  switch (item) {
    case Item::Hammer: return Input().UseMagicHammer();
    case Item::Cross: return Input().UseMagicBomb();
    case Item::Glove: return Input().UseMagicHand();
    default: return;
  }
}

void UILevelPanel::Disarm(Item item) {
  switch (item) {
    case Item::Hammer: return Input().CancelUseMagicHammer();
    case Item::Cross: return Input().CancelUseMagicBomb();
    case Item::Glove: return Input().CancelUseMagicHand();
    default: return;
  }
}

// Works as a toggle: the first press arms the booster and a second one cancels it. Presses outside
// play, or without the means to pay, change nothing on the board.
void UILevelPanel::SelectProp(Item item) {
  if (!Managers::stateManager || Managers::stateManager->State != LevelState::Gaming) return;
  if (!CheckPropEnough(item)) return;
  // The others in the order each booster has always reset them.
  const auto others = [item]() -> std::array<Item, 2> {
    switch (item) {
      case Item::Hammer: return {Item::Cross, Item::Glove};
      case Item::Cross: return {Item::Glove, Item::Hammer};
      default: return {Item::Cross, Item::Hammer};
    }
  }();
  // Clears the other two first, so that no more than one booster is armed through this path.
  for (const Item other : others) {
    Disarm(other);
    SetPropState(other, false);
  }
  for (const auto& [each, button] : propDict_) button->PlayAnim(0);
  UIPropItem& button = *propDict_.ValueOr(item);
  if (IsArmed(item)) {
    // The mask must be hidden before the glow is removed: HideMagicMask reads the tutorial flag
    // that DestoryMagicClickEffect clears.
    HideMagicMask(item);
    Disarm(item);
    button.PlayAnim(0);
    SetPropState(item, false);
    DestoryMagicClickEffect(item);
    return;
  }
  ShowMagicMask(item);
  Arm(item);
  button.PlayAnim(1);
  // With none in stock, this is the step that buys one.
  SetPropState(item, true);
  PlayMagicClickEffect(item, false);
}

// Resets the button after use. It doesn't disarm the input, unlike the cancelling paths.
void UILevelPanel::UseMagicComplete(Item item) {
  HideMagicMask(item);
  SetPropState(item, false);
  propDict_.ValueOr(item)->PlayAnim(0);
  DestoryMagicClickEffect(item);
}

void UILevelPanel::InactiveMagicProp() {
  // IsArmed dereferences the input manager, so this test has to come first.
  if (!Managers::cellInputManager) return;
  for (const auto& [item, button] : propDict_) {
    if (!IsArmed(item)) continue;
    HideMagicMask(item);
    button->PlayAnim(0);
    Disarm(item);
    SetPropState(item, false);
    DestoryMagicClickEffect(item);
    // Stops at the first armed booster, since SelectProp disarms the others before it arms one.
    return;
  }
}

void UILevelPanel::ShowMagicMask(Item item) {
  EliminateManager& level = EliminateManager::Instance();
  // During a tutorial step there is no mask, camera change or raised button. Clicks are locked
  // instead, and the flag tells the later steps which of the two ways was taken.
  if (TutorialIsDue()) {
    useMagicInGuide_ = true;
    level.SetClickLock(true);
    return;
  }
  if (Assets::Has("Template", kGuide)) {
    UIManager::Instance().ShowWindow(kGuide);
    UIManager::Instance().SendWndMsg(kGuide, UIMsgType::Show_Magic_Mask, item);
  }
  level.SetCameraState(CameraManager::MainCamera(), EliminateCameraState::UI_Up);
  propDict_.ValueOr(item)->AddSortOrder(kMaskRaise);
}

void UILevelPanel::HideMagicMask(Item item) {
  // In the tutorial nothing was raised, so lowering the order here would leave the button 400 too
  // low.
  if (useMagicInGuide_) return;
  UIManager::Instance().SendWndMsg(kGuide, UIMsgType::Hide_Magic_Mask);
  EliminateManager::Instance().SetCameraState(CameraManager::MainCamera(), EliminateCameraState::Default);
  propDict_.ValueOr(item)->AddSortOrder(-kMaskRaise);
}

void UILevelPanel::PlayMagicClickEffect(Item item, bool isAutoPlay) {
  const Ref<UIPropItem> button = propDict_.ValueOr(item);
  if (!button) return;
  // The `||` binds before the `?`, so either a hint or a due tutorial picks the low order.
  const int order = isAutoPlay || TutorialIsDue() ? kGlowOrderInGuide : kGlowOrder;
  const Ref<Node> glow =
      EffectManager::Instance().Play2DEffect(kGlow, button->GetNode(), UiType.uiLayer, order, kGlowScale);
  if (!glow) return;
  // Hints are kept by item, click glows in a queue. This decides how DestoryMagicClickEffect finds
  // and ends them.
  if (isAutoPlay) {
    hintGlows_[item] = glow;
  } else {
    magicClickEffectObjQue_.push_back(glow);
  }
}

void UILevelPanel::DestoryMagicClickEffect(Item item) {
  if (const Ref<Node> hint = hintGlows_.ValueOr(item)) {
    Util::ResetSortingOrder(*hint, UiType.uiLayer, -kMaskRaise);
    Shrink(hint, true);
  }
  // Without a click glow the method ends here, and the tutorial's click lock and flag are left as
  // they are.
  if (magicClickEffectObjQue_.empty()) return;
  // Glows leave in the order they were made, whichever item is passed.
  const Ref<Node> glow = magicClickEffectObjQue_.front();
  magicClickEffectObjQue_.pop_front();
  // Undoes what ShowMagicMask set for the tutorial. It happens even if the glow's node has gone.
  if (useMagicInGuide_) {
    EliminateManager::Instance().SetClickLock(false);
    useMagicInGuide_ = false;
  } else if (glow) {
    Util::ResetSortingOrder(*glow, UiType.uiLayer, -kMaskRaise);
  }
  if (glow) Shrink(glow, false);
}

// Resets the info on the other buttons, so only one shows it at a time. For the hammer the text is
// "7".
void UILevelPanel::OnClickUnlockProp(Item item) {
  for (const auto& [other, button] : propDict_) {
    if (other != item) button->ResetInfoBtn();
  }
  propDict_.ValueOr(item)->OnClickInfo(fmt::format("{}", kPropUnlockLevels.ValueOr(item)));
}

}  // namespace Zorvik::UI

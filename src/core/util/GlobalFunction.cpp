/*
 * Opens shared windows through `UIManager` and passes them their data. Tips and flying items go
 * through `OpenOrReuseNotice`, reward boxes through `OpenRewardView`, and data is handed over only
 * if a window came back. Video offers have two stages: `CheckShowAdPopBoxView` decides without
 * opening anything, `ShowAdPopBoxView` opens without asking, and `Try2ShowAdPopBoxView` joins the
 * two.
 */
#include "core/util/GlobalFunction.h"

#include <algorithm>

#include "bridge/SDKBridge.h"
#include "core/GlobalDefine.h"
#include "core/save/CommonServerData.h"
#include "economy/rewards/AdPopBoxView.h"
#include "economy/rewards/ItemFlyView.h"
#include "economy/rewards/RewardView.h"
#include "level/EliminateManager.h"
#include "progress/recorders/RecorderManager.h"
#include "ui/popups/ShowTipView.h"
#include "ui/window/UIManager.h"

namespace Zorvik::GlobalFunction {
namespace {

// A window that is already showing is used again, so a new tip takes the place of the old one
// instead of opening a second window. `name` must be the one that belongs to `Window`.
template <class Window>
Ref<Window> OpenOrReuseNotice(std::string_view name) {
  UIManager& windows = UIManager::Instance();
  return windows.IsShowWindow(name) ? windows.GetWindow<Window>(name)
                                    : windows.ShowWindow<Window>(name, UILayer::Notice);
}

Ref<RewardView> OpenRewardView() {
  return UIManager::Instance().ShowWindow<RewardView>("RewardView", UILayer::Guide);
}

bool HasUsedBoosters() {
  constexpr RecorderType kUses[] = {RecorderType::Use_boosters, RecorderType::Use_magics, RecorderType::Use_add_5_step};
  return std::ranges::any_of(kUses, [](RecorderType use) { return RecorderManager::Instance().GetCount(use) > 0; });
}

// All three must hold: a video for the page, a level above `lastLevelWithout`, and at least one
// use counted by `HasUsedBoosters`. With a limit of 10, level 10 gets no offer and level 11 may.
bool CanOfferAfterLevel(std::string_view page, int lastLevelWithout) {
  return SDKBridge::Instance().HasVideoAD(page) && EliminateManager::Instance().Prepare2Level() > lastLevelWithout &&
         HasUsedBoosters();
}

}  // namespace

void ShowTip(std::string_view msg, float posY) {
  if (const auto view = OpenOrReuseNotice<ShowTipView>("ShowTipView")) view->SetData(msg, posY);
}

void ShowTipUnder(std::string_view msg, float top) {
  if (const auto view = OpenOrReuseNotice<ShowTipView>("ShowTipView")) view->SetDataUnder(msg, top);
}

void ShowTipAtFoot(std::string_view msg) {
  if (const auto view = OpenOrReuseNotice<ShowTipView>("ShowTipView")) view->SetDataAtFoot(msg);
}

void ShowItemFlyAnimation(int itemId, Vec3 startPos, Vec3 targetPos, float scale, Owner owner,
                          std::function<void()> onComplate) {
  // Without a window the call ends here, and `onComplate` does not run.
  if (const auto view = OpenOrReuseNotice<ItemFlyView>("ItemFlyView")) {
    view->Fly(itemId, startPos, targetPos, scale, std::move(owner), std::move(onComplate));
  }
}

void ShowItemFlyAnimation(int itemId, Vec3 startPos, float scale, Owner owner, std::function<void()> onComplate) {
  if (const auto view = OpenOrReuseNotice<ItemFlyView>("ItemFlyView")) {
    view->Fly(itemId, startPos, scale, std::move(owner), std::move(onComplate));
  }
}

void ShowRateUsView(bool isForce) {
  // `isForce` is tested first, so a forced call opens the window whatever the saved flag says.
  if (isForce || !CommonData().isClickRateUs) UIManager::Instance().ShowWindow("RateUsView");
}

bool CheckShowAdPopBoxView(AdPopBoxType type) {
  switch (type) {
    case AdPopBoxType::MatchScucc:
      return CanOfferAfterLevel(AdPage::kDialogMatchSucc, GlobalDefine::MATCH_SCUCC_ADBOX_SHOW_LEVEL);
    case AdPopBoxType::MatchFail:
      return CanOfferAfterLevel(AdPage::kDialogMatchFail, GlobalDefine::MATCH_FAIL_ADBOX_SHOW_LEVEL);
    // A finished book needs only a video; neither the level nor the use of boosters counts.
    case AdPopBoxType::BookComplete: return SDKBridge::Instance().HasVideoAD(AdPage::kDialogBookComplete);
  }
  // Reached only by a value outside the enum.
  return false;
}

void ShowAdPopBoxView(AdPopBoxType type) {
  if (const auto view = UIManager::Instance().ShowWindow<AdPopBoxView>("AdPopBoxView")) view->SetAdPopBoxType(type);
}

bool Try2ShowAdPopBoxView(AdPopBoxType type) {
  const bool isAllowed = CheckShowAdPopBoxView(type);
  if (isAllowed) ShowAdPopBoxView(type);
  // This is the answer of the check, as `ShowAdPopBoxView` reports nothing back.
  return isAllowed;
}

void ShowGiftBox(const GoodData& goodData, bool isRightNow, ItemChangeReason reason) {
  if (const auto view = OpenRewardView()) view->ShowGiftBox(goodData, isRightNow, reason);
}

void ShowGiftBox(const OrderedMap<int, int>& rewardIdAndCntDict, bool isRightNow, ItemChangeReason reason,
                 ShowRewardViewReason showReason) {
  const auto view = OpenRewardView();
  if (!view) return;
  // Set before the rewards go in, so that the window has its reason by the time `ShowGiftBox`
  // runs.
  view->SetShowReason(showReason);
  view->ShowGiftBox(rewardIdAndCntDict, isRightNow, reason);
  view->SetAutoClick(true);
}

void ShowGiftBox(int giftId, bool isRightNow, ItemChangeReason reason, ShowRewardViewReason showReason) {
  const auto view = OpenRewardView();
  if (!view) return;
  view->SetShowReason(showReason);
  view->ShowGiftBox(giftId, isRightNow, reason);
}

}  // namespace Zorvik::GlobalFunction

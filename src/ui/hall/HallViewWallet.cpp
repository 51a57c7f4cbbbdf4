// The hall's counters, the video gift and the purchases that arrive while it is shown.

#include "bridge/SDKBridge.h"
#include "bridge/ads/AdPage.h"
#include "bridge/attribution/AdjustDotManager.h"
#include "core/GlobalDefine.h"
#include "core/config/ConfigManager.h"
#include "core/timer/TimerManager.h"
#include "core/util/GameUtils.h"
#include "core/util/GlobalFunction.h"
#include "core/util/Util.h"
#include "economy/items/ItemChangeReason.h"
#include "economy/items/ItemManager.h"
#include "economy/lives/HeartManager.h"
#include "engine/base/Log.h"
#include "engine/ui/text/Text.h"
#include "ui/hall/HallView.h"
#include "ui/window/UIManager.h"

namespace Zorvik::UI {
namespace {

constexpr float kDiamondCountSeconds = 0.3f;
constexpr float kLifeCountSeconds = 0.2f;
/// A gain this large counts up; a smaller change shows at once.
constexpr int kCountedLifeGain = 2;
constexpr std::string_view kFailedPurchase = "-1";
constexpr std::string_view kUnlimited = "∞";
constexpr std::string_view kFull = "FULL";

int Count(Item item) {
  return ItemManager::Instance().GetItemCount(item);
}

}  // namespace

void HallView::ListenToWallet() {
  // This event carries no count, so the handler reads the balance itself.
  AddEvent(ConstDefine::Event_TicketChange, [this] { ticketText_->SetText(Count(Item::Ticket)); });
  AddEvent(ConstDefine::Event_DiamondChange, [this](int count) {
    // The count starts from the previous target: after a change from 100 to 150, one to 160 runs
    // from 150. lastDiamondNum_ is the start value here, so it may only be updated after this
    // call.
    GameUtils::ContinueChangeTextNum(diamondText_, lastDiamondNum_, count, kDiamondCountSeconds);
    lastDiamondNum_ = count;
  });
  AddEvent(ConstDefine::Event_HeartNumUpdate, [this](int count) { ShowLives(count); });
  AddEvent(ConstDefine::Event_TaskModuleOpen, [this] { FindDeep("taskTrans")->SetActive(true); });
  // While lives are unlimited, the time left and the sign replace both the wait and the number of
  // hearts.
  AddEvent(ConstDefine::Event_InfiniteTimeChange, [this](int seconds) {
    timeTxt_->SetText(TimerManager::Sec_2_HMS(seconds));
    hpText_->SetText(kUnlimited);
  });
  AddEvent(ConstDefine::Event_NextHeartNeedTimeChange, [this](int seconds) {
    // Zero seconds means that no next heart is being waited for, which shows as FULL beside
    // HEART_MAX. Any other value shows the wait and the hearts held now.
    timeTxt_->SetText(seconds != 0 ? TimerManager::Sec_2_HMS(seconds) : std::string(kFull));
    hpText_->SetText(seconds != 0 ? HeartManager::Instance().HeartNum() : HeartManager::HEART_MAX);
  });
  AddEvent(ConstDefine::Event_SDK_AdClose, [this](const std::string& page) {
    if (page == AdPage::kHomepageBox) UpdateAdBtn();
  });
  AddEvent(ConstDefine::Event_SDK_AdReward, [this](const std::string& page) { OnSDKAdReward(page); });
  AddEvent(ConstDefine::Event_FreeGiftReset, [this](bool isOpen) {
    Log::Info("free gift {}", isOpen ? "open" : "closed");
    FindDeep("diamondRedDot")->SetActive(isOpen);
  });
  AddEvent(ConstDefine::Event_PayCallbackReward, [this](const std::string& productId) { OnPayCallBack(productId); });
  AddEvent(ConstDefine::Event_StartNewDay, [this] { OnStartNewDay(); });
}

// With 3 as the last number, 5 is a gain of 2 and counts up, 4 shows at once, and so does 1, since
// a loss gives a negative difference. The last number is stored on both paths, or the next gain
// would be measured from an old one.
void HallView::ShowLives(int count) {
  if (count - lastHeartNum_ >= kCountedLifeGain) {
    GameUtils::ContinueChangeTextNum(hpText_, lastHeartNum_, count, kLifeCountSeconds);
  } else {
    hpText_->SetText(count);
  }
  lastHeartNum_ = count;
}

// Writes the numbers without animation and sets the starting points for the diamond and life
// listeners. Without these, the next change would count from a number that is no longer on the
// screen.
void HallView::ShowCounts() {
  const HeartManager& hearts = HeartManager::Instance();
  lastDiamondNum_ = Count(Item::Diamond);
  diamondText_->SetText(lastDiamondNum_);
  ticketText_->SetText(Count(Item::Ticket));
  lastHeartNum_ = hearts.HeartNum();
  // Unlimited lives are checked first, because the number of hearts and the wait for the next one
  // are not what is shown then.
  if (hearts.State() == HeartState::Infinite) {
    hpText_->SetText(kUnlimited);
    timeTxt_->SetText(TimerManager::Sec_2_HMS(hearts.GetInfiniteTime()));
  } else {
    hpText_->SetText(lastHeartNum_);
    const bool isFull = lastHeartNum_ >= HeartManager::HEART_MAX;
    // A wait below zero is shown as zero.
    timeTxt_->SetText(isFull ? std::string(kFull) : TimerManager::Sec_2_HMS(std::max(hearts.GetNeedTime(), 0)));
  }
}

bool HallView::HasVideoGift() {
  return SDKBridge::Instance().HasVideoAD(AdPage::kHomepageBox);
}

// Each call with a video ready tracks one more impression. Code that needs only the answer uses
// HasVideoGift, as InitActivityView does.
void HallView::UpdateAdBtn() {
  const bool hasVideo = HasVideoGift();
  if (hasVideo) AdjustDotManager::Instance().TrackEvent(AdjustDotType::video_home_gift_imp);
  column_.ApplyToVideo(hasVideo);
}

// The diamond is the run's to grant, even if the hall has gone by the time it lands.
void HallView::OnSDKAdReward(const std::string& page) {
  // Rewards earned on other ad pages raise the same event and are not the hall's to grant.
  if (page != AdPage::kHomepageBox) return;
  FindDeep("rewardIcon")->SetActive(false);
  const Vec3 start = Util::GetUIItemPosition(*FindDeep("adBtn"));
  // Saved with the answer, so that a kill while it flies keeps it; the counter hears of it when it lands.
  ItemManager::Instance().AddItemCount(ToInt(Item::Diamond), 1, ItemChangeReason::None, false, false);
  GlobalFunction::ShowItemFlyAnimation(ToInt(Item::Diamond), start, GlobalDefine::flyItemDefaultScale, Owner::Run(),
                                       [hall = Ref<HallView>(this)] {
                                         // Stands outside the check for the hall, so that the
                                         // held-back change is announced on landing either way;
                                         // only the button needs the hall.
                                         ItemManager::Instance().updateViewChange(ToInt(Item::Diamond));
                                         if (hall) hall->UpdateAdBtn();
                                       });
}

void HallView::OnPayCallBack(const std::string& productId) {
  if (productId == kFailedPurchase) {
    UIManager::Instance().ShowWindow("PayFailPopView");
    return;
  }
  const GoodData good = ConfigManager::Instance().GetGoodDataByProductId(productId);
  // goodId 0 stands for a product without a good. Returning here opens no gift box and keeps
  // RemoveActivityItemsOf from matching gift rows by a goodId of 0.
  if (good.goodId == 0) return Log::Warning("no good is sold as {}", productId);
  GlobalFunction::ShowGiftBox(good, true, ItemChangeReason::ShopBuy);
  RemoveActivityItemsOf(productId);
}

}  // namespace Zorvik::UI

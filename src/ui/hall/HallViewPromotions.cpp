// The hall's promotions: their icons in the column, their pop-ups one at a time, and the daily sign-in before them.

#include "core/config/ConfigManager.h"
#include "core/save/CommonServerData.h"
#include "economy/promotions/PromotionManager.h"
#include "economy/promotions/PromotionPopWindow.h"
#include "economy/sign/SignManager.h"
#include "economy/sign/SignView.h"
#include "engine/base/Log.h"
#include "ui/hall/HallView.h"
#include "ui/window/UIManager.h"

namespace Zorvik::UI {
namespace {

constexpr float kSignInPollSeconds = 0.1f;
constexpr float kBeforePopSeconds = 0.5f;
constexpr float kAfterPopSeconds = 0.2f;

}  // namespace

// A rebuild drops the old queue, icons and routine before making new ones. With pop-ups to open,
// both callbacks go to OpenPromotionPop; with none they run at once, onClosePopPds first, before
// the column is laid out below.
void HallView::InitActivityView(std::function<void()> onComplete, std::function<void()> onClosePopPds) {
  popPds_.clear();
  auto& promotions = PromotionManager::Instance();
  promotions.Init(PromotionActiveType::Hall);
  const int freeGiftId = promotions.freeGift.id;
  const std::vector<PromotionData> gifts = ActivityItem::GetHallGifts();
  for (const PromotionData& gift : gifts) {
    // Gifts that OpenPromotionPop has recorded are left out of the queue only: of gifts 1, 2 and 3
    // with 2 already shown, 1 and 3 are queued, but all three get icons.
    if (!promotions.showedPopWind.contains(gift.id)) popPds_.push_back(gift);
  }
  // Id 0 means that there is no free gift, so the dot stays off without its state being asked for.
  FindDeep("diamondRedDot")
      ->SetActive(freeGiftId != 0 && promotions.GetGiftState(freeGiftId) == PromotionGiftState::Open);
  DestroyActivityItems();
  const Ref<Node> source = FindDeep("activityItemTrans");
  const Ref<Node> content = FindDeep("rightScroll")->Find("content");
  for (const PromotionData& gift : gifts) {
    activityItems_.push_back(std::make_unique<ActivityItem>(source, content, gift));
    column_.Add(activityItems_.back()->Trans());
  }
  // A second build starts the queue afresh rather than indexing a list that has been refilled.
  popRoutine_.Stop();
  // Lowered before the new routine starts, since a stopped one may have left the mask up and the
  // new one raises it itself.
  FindDeep("viewMask")->SetActive(false);
  if (!popPds_.empty()) {
    curShowIndex_ = 0;
    popRoutine_ = StartRoutine(*this, OpenPromotionPop(std::move(onComplete), onClosePopPds));
  } else {
    if (onClosePopPds) onClosePopPds();
    if (onComplete) onComplete();
  }
  promotions.UpdateGift();
  const Ref<Node> adItem = FindDeep("adItem");
  column_.Add(adItem);
  adItem->SetAsLastSibling();
  // Moved after the ad item, because the later call takes the last place.
  FindDeep("arrowItem")->SetAsLastSibling();
  column_.Apply(HasVideoGift());
}

Routine HallView::OpenPromotionPop(std::function<void()> onComplete, std::function<void()> onClosePopPds) {
  const Ref<Node> mask = FindDeep("viewMask");
  mask->SetActive(true);
  curShowIndex_ = 0;
  while (isShowSignInWindow) co_await Seconds(kSignInPollSeconds);
  // The index moves on only when a gift is handled. While another pop-up is up, the same gift is
  // tried again after both pauses, about 0.7 seconds a round.
  while (curShowIndex_ < popPds_.size()) {
    co_await Seconds(kBeforePopSeconds);
    // One that an earlier build of the hall opened counts too.
    if (!PromotionPopWindow::IsAnyShown()) {
      const PromotionData gift = popPds_[curShowIndex_];
      // Recorded before opening, so the gift counts as shown even when Open gives no window, and a
      // rebuild does not queue it again.
      PromotionManager::Instance().showedPopWind.Add(gift.id, gift);
      if (const Ref<PromotionPopWindow> window = PromotionPopWindow::Open(gift)) window->onClose = onClosePopPds;
      ++curShowIndex_;
    }
    co_await Seconds(kAfterPopSeconds);
  }
  // Reached 0.2 seconds after the last gift was opened; the loop does not wait for that window to
  // close.
  mask->SetActive(false);
  if (onComplete) onComplete();
}

void HallView::ShowSignIn(std::function<void()> onClose) {
  const Ref<SignView> window = UIManager::Instance().ShowWindow<SignView>("SignView");
  if (!window) {
    if (onClose) onClose();
    return;
  }
  // Set only once a window exists, because OpenPromotionPop holds its queue for as long as this is
  // true.
  isShowSignInWindow = true;
  window->onClose = std::move(onClose);
}

void HallView::OnStartNewDay() {
  SignManager::Instance().UpdateSignInfo();
  // A sign-in window that is open already keeps the continuation it was given.
  if (!isShowSignInWindow && SignManager::Instance().IsCanSignIn()) ShowSignIn({});
}

void HallView::DestroyActivityItems() {
  for (const auto& item : activityItems_) item->DestoryItem();
  activityItems_.clear();
}

void HallView::RemoveActivityItemsOf(const std::string& productId) {
  const int goodId = ConfigManager::Instance().GetGoodDataByProductId(productId).goodId;
  int giftId = 0;
  for (const auto& [id, row] : ConfigManager::Instance().promotionGiftDic) {
    if (row.goodId == goodId) giftId = id;
  }
  // giftId is still 0 when no gift sells this good, and icons with other ids then stay.
  // DestoryItem has to come first, as the erase frees the item.
  std::erase_if(activityItems_, [giftId](const std::unique_ptr<ActivityItem>& item) {
    if (item->Data().id != giftId) return false;
    item->DestoryItem();
    return true;
  });
}

}  // namespace Zorvik::UI

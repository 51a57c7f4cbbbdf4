/*
 * Shows a promotion in one of two pop-up windows, chosen by the content type of its good, and
 * keeps it open until a purchase succeeds, the offer runs out or the player closes it. Open picks
 * the registered name through WindowOf, shows that window and hands it the gift. InitData keeps a
 * copy of the gift and fills the texts and pictures. The buy button and the time listener later
 * work from that copy.
 */
#include "economy/promotions/PromotionPopWindow.h"

#include <optional>

#include "bridge/SDKBridge.h"
#include "core/ConstDefine.h"
#include "core/resource/RTemplate.h"
#include "core/resource/RTexture.h"
#include "economy/items/ItemManager.h"
#include "economy/promotions/PromotionTexts.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "ui/window/UIManager.h"

namespace Zorvik::UI {
namespace {

constexpr int kPack = 1;
constexpr int kDiamonds = 2;
constexpr std::string_view kGemsWindow = "PromotionPopWindGemsView";
constexpr std::string_view kPackWindow = "PromotionPopWindPackView";

// The same two constants serve registration, WindowOf and the shown checks, so a window cannot be
// opened under one name and looked up under another.
const RegisterComponent<PromotionPopWindGemsView> kGemsRegistration(kGemsWindow);
const RegisterComponent<PromotionPopWindPackView> kPackRegistration(kPackWindow);

/// The window that shows the gift's good, or nothing for a good that is neither a pack nor diamonds.
std::optional<std::string_view> WindowOf(const PromotionData& gift) {
  const int content = PromotionManager::GetGoodDataByPromotion(gift).contentType;
  if (content != kPack && content != kDiamonds) return std::nullopt;
  return content == kPack ? kPackWindow : kGemsWindow;
}

}  // namespace

Ref<PromotionPopWindow> PromotionPopWindow::Open(const PromotionData& gift) {
  const auto name = WindowOf(gift);
  if (!name) return {};
  const Ref<PromotionPopWindow> window = UIManager::Instance().ShowWindow<PromotionPopWindow>(*name);
  if (window) window->InitData(gift);
  return window;
}

bool PromotionPopWindow::IsAnyShown() {
  return UIManager::Instance().IsShowWindow(kGemsWindow) || UIManager::Instance().IsShowWindow(kPackWindow);
}

bool PromotionPopWindow::IsAnyShownOver(const BaseWindow& window) {
  const UIManager& windows = UIManager::Instance();
  return windows.IsShowWindowOver(kGemsWindow, window) || windows.IsShowWindowOver(kPackWindow, window);
}

// Gifts of one content type share a window: while a pack is on show, another pack finds its window
// taken and a diamonds gift does not. A gift that has no window gives false as well, so false
// alone does not promise that Open will show something.
bool PromotionPopWindow::IsWindowTaken(const PromotionData& gift) {
  const auto name = WindowOf(gift);
  return name && UIManager::Instance().IsShowWindow(*name);
}

void PromotionPopWindow::Init() {
  UiType = UIType::PopUp();
  BindButton("addDiamondBtn", [] { UIManager::Instance().ShowWindow("ShopView"); });
  BindButton("buyBtn", [this] { BuyItem(); });
  BindButton("closeBtn", [this] { Close(); });
  FindDeep<Text>("diamondText")->SetText(ItemManager::Instance().GetItemCount(Item::Diamond));
  AddEvent(ConstDefine::Event_PayCallbackReward,
           [this](const std::string& productId) { OnPayCallbackReward(productId); });
  // The callback captures this window, so its registration is held in timeListener_ and ended in
  // OnClose.
  PromotionManager::Instance().OnTimeChanged.Add(timeListener_,
                                                 [this](const GiftTimes& times) { OnTimeChanged(times); });
}

void PromotionPopWindow::InitData(const PromotionData& gift) {
  data_ = gift;
  const GoodData good = PromotionManager::GetGoodDataByPromotion(gift);
  FindDeep<Text>("nameText")->SetText(gift.name);
  if (auto sprite = RTexture::Instance().LoadSprite(gift.bannerIcon)) FindDeep<Image>("giftIcon")->SetSprite(sprite);
  FindDeep<Text>("priceText")->SetText(PromotionPriceText(gift, good));
  ShowPromotionRibbon(gift.label, FindDeep("lableTrans"), FindDeep<Text>("lableText1"), FindDeep<Text>("lableText2"));
  const std::vector<RewardObject> rewards = PromotionRewards(good);
  // PromotionRewards returns nothing for a good of another type, and front() on an empty vector is
  // undefined, so the headline is filled only past this point.
  if (rewards.empty()) return;
  FindDeep<Text>("diamondNumText")->SetText(rewards.front().count);
  // With rewards A, B and C, A's count is the headline and B and C go on to the subclass; a single
  // reward passes on an empty list.
  ShowOtherRewards({rewards.begin() + 1, rewards.end()});
}

void PromotionPopWindow::OnClose() {
  BaseWindow::OnClose();
  timeListener_.Reset();
  // The member is emptied before the call, so a callback that leads back here does not run a
  // second time.
  if (auto action = std::exchange(onClose, nullptr)) action();
}

void PromotionPopWindow::BuyItem() const {
  PromotionManager::Instance().BuyPromotionGift(data_);
}

void PromotionPopWindow::OnTimeChanged(const GiftTimes& times) {
  // A gift that the times do not list gives null and leaves the window open; a remaining time of
  // exactly 0 already closes it.
  const int* remaining = times.Find(data_.id);
  if (remaining && *remaining <= 0 && IsVisible()) Close();
}

void PromotionPopWindow::OnPayCallbackReward(const std::string& productId) {
  // The id is compared only with the failure marker, not with this gift's own product. A failure
  // leaves the window open.
  if (productId != SDKBridge::kFailedPurchase) return Close();
  UIManager::Instance().ShowWindow("PayFailPopView");
}

void PromotionPopWindPackView::ShowOtherRewards(const std::vector<RewardObject>& rewards) {
  const Ref<Node> source = FindDeep("rewardItem");
  source->SetActive(false);
  for (const RewardObject& reward : rewards) {
    const Ref<Node> slot = RTemplate::Instantiate(source, FindDeep("rewardlst"));
    // The source node was switched off above, so each slot is switched on by itself.
    slot->SetActive(true);
    ShowPromotionReward(slot, reward);
  }
}

}  // namespace Zorvik::UI

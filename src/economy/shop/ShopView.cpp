#include "economy/shop/ShopView.h"

#include <algorithm>

#include "bridge/attribution/AdjustDotManager.h"
#include "core/app/SceneLoader.h"
#include "core/config/ConfigManager.h"
#include "core/resource/RTemplate.h"
#include "core/util/GameUtils.h"
#include "economy/items/Item.h"
#include "economy/items/ItemManager.h"
#include "economy/promotions/PromotionBannerView.h"
#include "economy/promotions/PromotionPopWindow.h"
#include "economy/shop/GoodType.h"
#include "economy/shop/ShopManager.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/text/Text.h"
#include "ui/window/UIManager.h"

namespace Zorvik::UI {
namespace {

const RegisterComponent<ShopView> kRegistration("ShopView");

constexpr float kCountSeconds = 0.3f;
constexpr float kIntervalShowItemTime = 0.1f;
constexpr float kCardFadeTime = 0.3f;
constexpr float kCardScaleTime = 0.4f;
constexpr float kFirstCardDelay = 0.4f;
constexpr float kHeadFadeTime = 0.6f;
constexpr float kPopUpsDelay = 0.8f;
constexpr float kFirstPopUpDelay = 0.3f;
constexpr float kPopUpPollSeconds = 0.5f;
constexpr std::string_view kTipView = "ShowTipView";
/// The banner's cards are drawn wider than the shop's; it is shrunk to the width of the list.
constexpr float kBannerScale = 0.915f;

std::optional<AdjustDotType> SceneEvent(AdjustDotType story, AdjustDotType hall, AdjustDotType level) {
  switch (SceneLoader::Instance().CurrentSceneType()) {
    case SceneType::StoryScene: return story;
    case SceneType::HallScene: return hall;
    case SceneType::LevelScene: return level;
    default: return std::nullopt;
  }
}

void TrackBySceneOf(AdjustDotType story, AdjustDotType hall, AdjustDotType level) {
  if (const auto event = SceneEvent(story, hall, level)) AdjustDotManager::Instance().TrackEvent(*event);
}

}  // namespace

std::vector<GoodData> ShopView::ShopGoods(int type) {
  std::vector<GoodData> goods = ConfigManager::Instance().GetGoodListByType(GoodGenre::Shop, type);
  std::ranges::stable_sort(goods, {}, &GoodData::price_en);
  return goods;
}

void ShopView::Init() {
  UiType.uiLayer = UILayer::Popup;
  diamondText_ = FindDeep<Text>("diamondText");
  giftItem_ = FindDeep("giftItem");
  diamondItem_ = FindDeep("diamondItem");
  content_ = FindDeep("content");
  moreBtn_ = FindDeep("moreBtn");
  viewMask_ = FindDeep("viewMask");
  scrollRect_ = FindDeep<ScrollRect>("scrollRect");
  lastDiamondNum_ = ItemManager::Instance().GetItemCount(Item::Diamond);
  AddPromotionBanner();
  AddEvent(ConstDefine::Event_DiamondChange, [this](int value) { OnDiamondChange(value); });
  // The grant is not the shop's: it only keeps its list honest about what may still be bought.
  AddEvent(ConstDefine::Event_PayCallbackReward, [this](const std::string&) { DropBoughtUp(); });
  BindButton("moreBtn", [this] { OnMoreClick(); });
  BindButton("closeBtn", [this] { Close(); });
  RefreshView();
}

// The banner heads the list and opens the shop's promotions; without a card it takes no room.
void ShopView::AddPromotionBanner() {
  const Ref<Node> node = RTemplate::Instance().Instantiate(TEMPLATETYPE::UI, "PromotionBannerView", content_);
  if (!node) return;
  node->SetAsFirstSibling();
  node->SetLocalScale(kBannerScale);
  promotionBannerView_ = node->Get<PromotionBannerView>();
  promotionBannerView_->Init();
  node->SetActive(promotionBannerView_->CardCount() > 0);
}

// The shop's promotions hand the place back to the hall's, whichever way the shop goes.
void ShopView::CloseBanner() {
  if (promotionBannerView_) promotionBannerView_->OnClose();
}

void ShopView::RefreshView() {
  diamondText_->SetText(lastDiamondNum_);
  AddCards(ShopGoods(ToInt(GoodType::Pack)), giftItem_, kShownPacks);
  AddCards(ShopGoods(ToInt(GoodType::Coins)), diamondItem_, kShownDiamondGoods);
  giftItem_->SetActive(false);
  diamondItem_->SetActive(false);
  moreBtn_->SetAsLastSibling();
  moreBtn_->SetActive(!moreItemList_.empty());
}

void ShopView::AddCards(const std::vector<GoodData>& goods, const Ref<Node>& cardTemplate, int shownCount) {
  int index = 0;
  int shown = 0;
  for (const GoodData& good : goods) {
    auto card = std::make_unique<GoodItem>(cardTemplate->Clone(content_), content_, ++index);
    card->UpdateItem(good);
    if (!ShopManager::Instance().IsCanBuy(good.goodId, good.buyCount)) {
      card->SetVisible(false);
    } else if (shown < shownCount) {
      card->SetVisible(true);
      ++shown;
    } else {
      card->SetVisible(false);
      moreItemList_.push_back(card.get());
    }
    cards_.push_back(std::move(card));
  }
}

bool ShopView::IsBanner(const Node& child) const {
  return promotionBannerView_ && &promotionBannerView_->GetNode() == &child;
}

void ShopView::OnShow() {
  TrackBySceneOf(AdjustDotType::func_book_shop_imp, AdjustDotType::func_home_shop_imp,
                 AdjustDotType::func_match_shop_imp);
  lastDiamondNum_ = ItemManager::Instance().GetItemCount(Item::Diamond);
  diamondText_->SetText(lastDiamondNum_);
  Bus::Publish(ConstDefine::Event_ShowShopView, true);
  ShowShopItemsAnim();
}

void ShopView::OnClose() {
  countTween_.Kill();
  CloseBanner();
  // A tip over the shop spoke of it: the shortage that opened it.
  UIManager::Instance().CloseWindow(kTipView);
  BaseWindow::OnClose();
  Bus::Publish(ConstDefine::Event_ShowShopView, false);
}

void ShopView::OnDiamondChange(int value) {
  countTween_ = GameUtils::ContinueChangeTextNum(diamondText_, lastDiamondNum_, value, kCountSeconds);
  lastDiamondNum_ = value;
}

void ShopView::ShowShopItemsAnim() {
  for (const Ref<Node>& child : content_->Children()) {
    if (!IsBanner(*child)) child->GetOrAdd<CanvasGroup>()->SetAlpha(0);
  }
  std::vector<Ref<CanvasGroup>> heads = {FindDeep("topTrans")->GetOrAdd<CanvasGroup>()};
  if (promotionBannerView_) heads.push_back(promotionBannerView_->GetNode().GetOrAdd<CanvasGroup>());
  Tween::Value(*this, 0, 1, kHeadFadeTime, [heads](float alpha) {
    for (const Ref<CanvasGroup>& group : heads) {
      if (group) group->SetAlpha(alpha);
    }
  }).SetEase(Ease::InOutCubic);
  viewMask_->SetActive(true);
  AddTimer(kFirstCardDelay, [this] { ShowItemAnim(0); });
  AddTimer(kPopUpsDelay, [this] { ShowGiftPopWindow(); });
}

void ShopView::ShowItemAnim(int index) {
  const int count = content_->ChildCount();
  while (index >= 0 && index < count && (!content_->Child(index).IsActive() || IsBanner(content_->Child(index)))) {
    content_->Child(index).GetOrAdd<CanvasGroup>()->SetAlpha(1);
    ++index;
  }
  if (index < 0 || index >= count) return;
  const Ref<Node> card(&content_->Child(index));
  const Ref<CanvasGroup> group = card->GetOrAdd<CanvasGroup>();
  Tween::Value(*card, group->Alpha(), 1, kCardFadeTime, [group](float alpha) {
    group->SetAlpha(alpha);
  }).SetEase(Ease::InCubic);
  card->SetLocalScale(0);
  Tween::Scale(card, 1, kCardScaleTime, Ease::OutBack);
  AddTimer(kIntervalShowItemTime, [this, index] { ShowItemAnim(index + 1); });
}

// The shop's own offers come one after another, each once the one before has closed. An offer beneath the shop, the
// one it was opened from say, cannot close while the shop stands, so it holds none of them back; it keeps its window,
// and the shop's offer for that window waits for another visit.
void ShopView::ShowGiftPopWindow() {
  popPds_ = PromotionPopManager::Instance().GetPopWindowByViewType(PromotionActiveType::Shop);
  if (popPds_.empty()) return viewMask_->SetActive(false);
  curShowIndex_ = 0;
  AddTimer(kFirstPopUpDelay, [this] { StartRoutine(*this, OpenPromotionPop()); });
}

Routine ShopView::OpenPromotionPop() {
  while (curShowIndex_ < popPds_.size()) {
    co_await Seconds(kPopUpPollSeconds);
    if (PromotionPopWindow::IsAnyShownOver(*this)) continue;
    const PromotionData& gift = popPds_[curShowIndex_++];
    if (!PromotionPopWindow::IsWindowTaken(gift)) PromotionPopWindow::Open(gift);
  }
  viewMask_->SetActive(false);
}

// A good bought up leaves the list at once, and the next of its type behind the more button takes its place, as at
// the shop's next opening.
void ShopView::DropBoughtUp() {
  for (const auto& card : cards_) {
    card->RefreshBuyable();
    if (card->IsBuyable()) continue;
    const bool wasShown = card->IsVisible();
    card->SetVisible(false);
    std::erase(moreItemList_, card.get());
    if (wasShown) ShowNextOfType(card->Type());
  }
  if (moreItemList_.empty()) moreBtn_->SetActive(false);
}

void ShopView::ShowNextOfType(int type) {
  const auto next = std::ranges::find(moreItemList_, type, &GoodItem::Type);
  if (next == moreItemList_.end()) return;
  (*next)->SetVisible(true);
  (*next)->Transform()->GetOrAdd<CanvasGroup>()->SetAlpha(1);
  moreItemList_.erase(next);
}

void ShopView::OnMoreClick() {
  TrackBySceneOf(AdjustDotType::func_book_shop_more_click, AdjustDotType::func_home_shop_more_click,
                 AdjustDotType::func_match_shop_more_click);
  moreBtn_->SetActive(false);
  for (GoodItem* card : moreItemList_) card->SetVisible(true);
  moreItemList_.clear();
  scrollRect_->SetVertical(true);
  ShowItemAnim(0);
}

}  // namespace Zorvik::UI

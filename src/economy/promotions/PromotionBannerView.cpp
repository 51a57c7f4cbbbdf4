/*
 * Shows the shop's promotions as cards in a scrolling banner. The view asks PromotionManager for
 * the gifts and makes one card for each that is free or open; each card then listens for time,
 * state and purchase events by itself. Resident cards, which are free and looping, switch between
 * open and cooling down, while the others can run out or be bought. The view owns the cards,
 * decides their order, and takes out one-time gifts once they are bought.
 */
#include "economy/promotions/PromotionBannerView.h"

#include <algorithm>

#include "core/ConstDefine.h"
#include "core/config/ConfigManager.h"
#include "core/resource/RTemplate.h"
#include "core/resource/RTexture.h"
#include "core/timer/TimerManager.h"
#include "economy/promotions/PromotionTexts.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "ui/widgets/ScrollPageComponent.h"

namespace Zorvik::UI {
namespace {

const RegisterComponent<PromotionBannerView> kRegistration("PromotionBannerView");

constexpr float kShowScrollSeconds = 0.05f;

bool IsFree(const PromotionData& gift) {
  return PromotionGiftType{gift.type} == PromotionGiftType::Free;
}

}  // namespace

PromotionBannerItem::PromotionBannerItem(const Ref<Node>& source, const Ref<Node>& parent, const PromotionData& data)
    : data_(data), itemGo_(RTemplate::Instantiate(source, parent)), isResident_(IsFree(data) && data.isLoop == 1) {
  itemGo_->SetName(std::to_string(data.id));
  itemGo_->SetActive(true);
  // The gift is captured by value, so the handler does not depend on the card. Both buttons share
  // it, since InitData shows only one of them.
  const auto buy = [gift = data] { PromotionManager::Instance().BuyPromotionGift(gift); };
  Part("residentGiftBtn")->Get<Button>()->OnClick(listeners_, buy);
  Part("onceGiftBtn")->Get<Button>()->OnClick(listeners_, buy);
  Bus::Subscribe(listeners_, ConstDefine::Event_PayCallbackReward,
                 [this](const std::string& productId) { OnPayCallback(productId); });
  auto& promotions = PromotionManager::Instance();
  promotions.OnTimeChanged.Add(listeners_, [this](const GiftTimes& times) { OnTimeChanged(times); });
  // Only a resident card has a cooldown to leave, so only it follows state resets.
  if (isResident_) {
    promotions.OnGiftStateReset.Add(listeners_, [this](int id, bool isOpen) { RefreshOpenState(id, isOpen); });
  }
  InitData();
}

void PromotionBannerItem::InitData() {
  const GoodData good = PromotionManager::GetGoodDataByPromotion(data_);
  if (auto sprite = RTexture::Instance().LoadSprite(data_.bannerIcon)) Part("icon")->Get<Image>()->SetSprite(sprite);
  Part("residentGiftBtn")->SetActive(isResident_);
  Part("residentGiftBtnColdlTimeText")->SetActive(isResident_);
  Part("onceGiftBtn")->SetActive(!isResident_);
  // A one-time card shows its countdown only if the gift has a duration.
  Part("onceGiftLiftText")->SetActive(!isResident_ && data_.duration > 0);
  Part("nameText")->Get<Text>()->SetText(data_.name);
  const std::string price = PromotionPriceText(data_, good);
  Part("residentGiftBtnText")->Get<Text>()->SetText(price);
  Part("onceGiftPriceText")->Get<Text>()->SetText(price);
  constexpr int kDiscountGood = 3;
  if (good.type == kDiscountGood) ShowRewards(good);
  if (!isResident_) return;
  const PromotionGiftState state = PromotionManager::Instance().GetGiftState(data_.id);
  // With no state yet, the button and the cooldown text stay as set up above.
  if (state != PromotionGiftState::None) RefreshOpenState(data_.id, state == PromotionGiftState::Open);
}

// A single reward fills the "gams" half of the card and any other number fills the "pack" half. In
// a pack the first reward shows as a number and the rest get a slot each: four rewards give one
// number and three slots. The slots are added to the list without clearing it, so this is meant to
// run once per card.
void PromotionBannerItem::ShowRewards(const GoodData& good) {
  const std::vector<RewardObject> rewards = PromotionRewards(good);
  const bool isSingle = rewards.size() == 1;
  Part("gamsPanel")->SetActive(isSingle);
  Part("gamsLableImg")->SetActive(isSingle);
  Part("packPanel")->SetActive(!isSingle);
  Part("packLableImg")->SetActive(!isSingle);
  const std::string_view prefix = isSingle ? "gams" : "pack";
  ShowPromotionRibbon(data_.label, Part(fmt::format("{}LableImg", prefix)),
                      Part(fmt::format("{}LableText1", prefix))->Get<Text>(),
                      Part(fmt::format("{}LableText2", prefix))->Get<Text>());
  if (isSingle) {
    Part("gamsDescribeText")->Get<Text>()->SetText(data_.describe);
    Part("gamsNumText")->Get<Text>()->SetText(rewards.front().count);
    return;
  }
  const Ref<Node> source = Part("rewardItem");
  // The template itself is hidden, so each copy has to be shown.
  source->SetActive(false);
  for (std::size_t i = 1; i < rewards.size(); ++i) {
    const Ref<Node> slot = RTemplate::Instantiate(source, Part("rewardList"));
    slot->SetActive(true);
    ShowPromotionReward(slot, rewards[i]);
  }
  // An empty list makes no slots above and leaves the number blank here.
  Part("packNumText")->Get<Text>()->SetText(rewards.empty() ? std::string() : std::to_string(rewards.front().count));
}

void PromotionBannerItem::RefreshOpenState(int id, bool isOpen) {
  // Resets are announced for other gifts too, so the id has to match.
  if (id != data_.id) return;
  Part("residentGiftBtn")->Get<Button>()->SetInteractable(isOpen);
  Part("residentGiftBtnText")->SetActive(isOpen);
  Part("residentGiftBtnColdlTimeText")->SetActive(!isOpen);
}

void PromotionBannerItem::OnTimeChanged(const GiftTimes& times) {
  const int* remaining = times.Find(data_.id);
  if (!remaining) return;
  const std::string text = TimerManager::Sec_To_HMS(*remaining);
  // A resident card leaves here, so running down to zero does not disable it; RefreshOpenState
  // alone opens and closes its button.
  if (isResident_) return Part("residentGiftBtnColdlTimeText")->Get<Text>()->SetText(text);
  // EnableItem hides this label, and a hidden label is not written to again.
  if (const Ref<Node> life = Part("onceGiftLiftText"); life->IsActive()) life->Get<Text>()->SetText(text);
  if (*remaining <= 0) EnableItem(false);
}

// Compares goods rather than products: the product is looked up as a good, which must be the one
// this gift sells. A goodId of 0 means that no good was found, and without that test it could
// match a gift that has none.
bool PromotionBannerItem::Sells(const std::string& productId) const {
  const GoodData good = ConfigManager::Instance().GetGoodDataByProductId(productId);
  return good.goodId != 0 && ConfigManager::Instance().GetPromotionDataById(data_.id).goodId == good.goodId;
}

void PromotionBannerItem::OnPayCallback(const std::string& productId) {
  if (Sells(productId)) EnableItem(false);
}

void PromotionBannerItem::EnableItem(bool isEnable) {
  if (isEnable) return;
  Part("residentGiftBtn")->Get<Button>()->SetInteractable(false);
  Part("onceGiftBtn")->Get<Button>()->SetInteractable(false);
  Part("onceGiftLiftText")->SetActive(false);
}

void PromotionBannerItem::RemovedItem() {
  // The listeners hold this card, so they are dropped before anything else and even when the node
  // is already gone.
  listeners_.Reset();
  if (!itemGo_) return;
  Part("icon")->Get<Image>()->SetSprite(nullptr);
  itemGo_->Destroy();
}

void PromotionBannerView::Awake() {
  bannerItem_ = GetNode().FindDeep("bannerItem");
  bannerScroll_ = GetNode().FindDeep("bannerScroll");
  content_ = bannerScroll_->Find("content");
  // The card is only a template to copy. The scroll stays hidden until InitGiftItems has filled
  // it.
  bannerItem_->SetActive(false);
  bannerScroll_->SetActive(false);
  Bus::Subscribe(events_, ConstDefine::Event_FreeGiftReset, [this](bool isOpen) { OnFreeGiftRefresh(isOpen); });
  // Made before the cards, so it hears a purchase before they do.
  Bus::Subscribe(events_, ConstDefine::Event_PayCallbackReward,
                 [this](const std::string& productId) { OnPayCallback(productId); });
}

void PromotionBannerView::Init() {
  isOpen_ = true;
  // Has to come before InitGiftItems, which reads the gifts from the manager.
  PromotionManager::Instance().Init(PromotionActiveType::Shop);
  InitGiftItems();
}

void PromotionBannerView::OnClose() {
  // OnDestroy calls this as well, so the flag makes sure that the manager is disposed of once for
  // each Init.
  if (!std::exchange(isOpen_, false)) return;
  PromotionManager::Instance().Dispose();
  events_.Reset();
  ClearAllGiftItem();
}

void PromotionBannerView::OnDestroy() {
  OnClose();
  Component::OnDestroy();
}

void PromotionBannerView::InitGiftItems() {
  auto& promotions = PromotionManager::Instance();
  std::vector<PromotionData> gifts;
  for (const auto& [id, info] : promotions.promotionGiftDic) {
    const PromotionData gift = ConfigManager::Instance().GetPromotionDataById(id);
    // A free gift gets a card even while it is closed, as that card shows the cooldown.
    if (IsFree(gift) || promotions.GetGiftState(id) == PromotionGiftState::Open) gifts.push_back(gift);
  }
  for (const PromotionData& gift : gifts) AddGiftItem(gift);
  if (promotions.freeGift.id > 0) {
    MoveFreeGiftCard(promotions.GetPromotionInfoByData(promotions.freeGift).State() == PromotionGiftState::Open);
  }
  // The callback holds the scroll and not the view, and checks it first because it may be gone by
  // then.
  After(GetNode(), kShowScrollSeconds, [scroll = bannerScroll_] {
    if (!scroll) return;
    scroll->SetActive(true);
    if (auto pages = scroll->Get<ScrollPageComponent>()) pages->Init();
  });
  // The cards are subscribed by now, so they hear whatever this call announces.
  promotions.UpdateGift();
}

void PromotionBannerView::AddGiftItem(const PromotionData& gift) {
  for (const Ref<Node>& child : content_->Children()) {
    if (!child->IsActive()) child->Destroy();
  }
  // Each card is allocated on its own because its listeners keep its address, which must not
  // change when the vector grows.
  auto& card = *bannerItems_.emplace_back(std::make_unique<PromotionBannerItem>(bannerItem_, content_, gift));
  // Resident cards go to the end and others to the front, so later gifts come before earlier ones:
  // adding A, B and a resident R gives B, A, R.
  card.IsResident() ? card.ItemGo()->SetAsLastSibling() : card.ItemGo()->SetAsFirstSibling();
}

void PromotionBannerView::ClearAllGiftItem() {
  for (const auto& card : bannerItems_) card->RemovedItem();
  bannerItems_.clear();
}

void PromotionBannerView::OnFreeGiftRefresh(bool isOpen) {
  MoveFreeGiftCard(isOpen);
  if (auto pages = bannerScroll_->Get<ScrollPageComponent>()) pages->ResetItems();
}

// A one-time gift once bought is over: its card leaves, rather than stay with a button that takes no taps.
void PromotionBannerView::OnPayCallback(const std::string& productId) {
  // Goes backwards because RemoveGiftItem erases from the list, which moves only the cards already
  // visited.
  for (std::size_t i = bannerItems_.size(); i-- > 0;) {
    const PromotionBannerItem& card = *bannerItems_[i];
    if (card.Data().isLoop != 1 && card.Sells(productId)) RemoveGiftItem(card);
  }
}

void PromotionBannerView::RemoveGiftItem(const PromotionBannerItem& card) {
  if (card.ItemGo()) card.ItemGo()->SetActive(false);
  const auto found = std::ranges::find(bannerItems_, &card, &std::unique_ptr<PromotionBannerItem>::get);
  (*found)->RemovedItem();
  // Erasing destroys the card that the parameter refers to, so it must not be used below this
  // line.
  bannerItems_.erase(found);
  // With no cards left the whole banner is hidden.
  GetNode().SetActive(!bannerItems_.empty());
  const auto pages = bannerScroll_->Get<ScrollPageComponent>();
  if (!pages || !bannerScroll_->IsActive()) return;
  pages->Init();
  // Removing the last card can leave the page index past the end: with three pages left, index 3
  // goes back to 2.
  if (pages->RealPageIndex() >= pages->ItemNum()) pages->SetCurrentPage(pages->ItemNum() - 1);
}

// Puts the free gift first while it can be taken and last while it cools down. The card is found
// by its node's name, which the constructor sets to the gift's id, so renaming the node would
// break this.
void PromotionBannerView::MoveFreeGiftCard(bool isOpen) {
  const std::string name = std::to_string(PromotionManager::Instance().freeGift.id);
  for (const auto& card : bannerItems_) {
    if (!card->ItemGo() || card->ItemGo()->Name() != name) continue;
    isOpen ? card->ItemGo()->SetAsFirstSibling() : card->ItemGo()->SetAsLastSibling();
    return;
  }
}

}  // namespace Zorvik::UI

/*
 * Runs the choice of a look within the story: cards offer suits or single looks, a model tries
 * them on, and confirming one, after payment if it costs diamonds, moves the story on.
 * ShowAppearanceNode resets the picker, reads the choice into members and publishes a click on
 * card 0; taps and arrow steps publish the same event. OnStoryShowItemClicked stores the index,
 * which the panel, the purchase and the confirmation then read. ChangeAppreaceSucceed locks that
 * index, and a timer applies it to other models before completing the node or following a branch.
 */
#include <cmath>

#include "characters/RoleItem.h"
#include "characters/RoleManager.h"
#include "characters/RoleObject.h"
#include "characters/SuitLook.h"
#include "core/config/ConfigManager.h"
#include "core/config/ReaderRecords.h"
#include "core/resource/RTemplate.h"
#include "core/resource/RTexture.h"
#include "core/util/GameUtils.h"
#include "core/util/StringUtils.h"
#include "economy/items/ItemManager.h"
#include "economy/pay/PayManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "match3/props/effects/EffectManager.h"
#include "progress/recorders/RecorderManager.h"
#include "story/model/BookNode.h"
#include "story/reader/ReaderBook.h"
#include "story/reader/StoryView.h"
#include "ui/widgets/ScrollPageComponent.h"

namespace Zorvik::UI {
namespace {

using StoryModel::BookNode;

// Until this has passed, neither the arrows nor the confirm button respond to a tap.
constexpr float kArrowsWait = 0.5f;
// Time for the confirming animation to play before the panel closes and the story moves on.
constexpr float kAppliedAfter = 1.25f;
constexpr float kSureButtonAfter = 0.01f;
constexpr float kPickWait = 0.5f;
// One step of an 8-bit alpha, about 0.004: practically invisible, yet not zero.
constexpr float kFoldedAlpha = 1.0f / 255;
constexpr float kOtherFlagAlpha = 0.4f;
constexpr float kPremiumShrinkSeconds = 0.2f;
constexpr Vec3 kPremiumEffectPlace{0, -1071, 0};
// Only the width shrinks to nothing; the height stays.
constexpr Vec3 kPremiumShrunk{0, 1, 1};
// The price guide appears at 23 diamonds or fewer, and no longer at 24.
constexpr int kGuideDiamonds = 23;
/// The gap between the puzzle tip and what it stands on.
constexpr float kGuideGap = 12;
// Three cards stand still; a fourth makes the row scroll.
constexpr std::size_t kScrollingRow = 3;

/// What a look choice offers: the suits of its list, or else the looks of its options with the branches they lead to.
struct LookChoice {
  // When true, only suitIds is filled; when false, only looks and branches are.
  bool isSuit = false;
  std::vector<int> suitIds;
  ApprearancePos position = ApprearancePos::None;
  std::vector<int> looks;
  // Runs parallel to looks only if each option names a branch, so compare the sizes before
  // indexing.
  std::vector<int> branches;
};

// A suit list wins over the options, which are then not read at all; a suit therefore has no
// branch to follow.
LookChoice ReadLookChoice(const BookNode& node) {
  const auto& data = node.m_data;
  LookChoice choice{.isSuit = !data.suitList.empty(), .position = data.position};
  if (choice.isSuit) {
    for (const std::string& id : StringUtils::StringSplit(data.suitList, ",")) {
      if (!id.empty()) choice.suitIds.push_back(StringUtils::LeadingInt(id));
    }
    return choice;
  }
  for (const std::string& param : node.optionParams) {
    // "12|305" gives look 12 and branch 305; "12" alone gives a look and adds no branch.
    const auto parts = StringUtils::StringSplit(param, "|");
    choice.looks.push_back(StringUtils::LeadingInt(parts[0]));
    if (parts.size() > 1) choice.branches.push_back(StringUtils::LeadingInt(parts[1]));
  }
  return choice;
}

/// The choice's cards, for the role that chooses.
std::vector<AppearanceInfoData> CardsOf(const LookChoice& choice, const RoleObject& role) {
  // Cards keep the order of the choice, one for each entry, because a card's index later picks
  // from suitIds_ or apprearanceArray.
  std::vector<AppearanceInfoData> cards;
  const ConfigManager& config = ConfigManager::Instance();
  if (choice.isSuit) {
    for (const int id : choice.suitIds) {
      // An unknown suit still gets a card, without an icon; skipping it would shift the indexes of
      // the cards after it.
      const SuitData* suit = config.suitDataDic.Find(id);
      AppearanceInfoData card;
      card.icon = suit ? suit->icon : std::string();
      cards.push_back(card);
    }
    return cards;
  }
  for (const int type : choice.looks) {
    // The look number means something only together with the role's resPath and the position,
    // which is why the role is needed here.
    const AppearanceData look = config.GetAppearanceData(role.m_data.resPath, ToInt(choice.position), type);
    cards.push_back(config.GetAppearanceInfoData(look.appearanceId));
  }
  return cards;
}

/// A look's price in whole diamonds, halves to even.
int PriceOf(const AppearanceInfoData& info) {
  // In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4. A cost of 0.5 becomes 0, so a
  // cost above zero can still have no price.
  return static_cast<int>(std::nearbyint(info.cost));
}

// A node's corners in `space`'s own coordinates.
Rect RectIn(const Node& space, Node& node) {
  const Rect local = node.Rect().LocalRect();
  const Vec2 a = Canvas::ScreenToLocal(space, Canvas::LocalToScreen(node, local.min));
  const Vec2 b = Canvas::ScreenToLocal(space, Canvas::LocalToScreen(node, local.max));
  // Sorted again, since a flipped or turned node can swap which corner is the smaller.
  return {glm::min(a, b), glm::max(a, b)};
}

}  // namespace

void StoryView::ShowAppearanceNode() {
  // Held by its own pointer, so that the delayed Complete below reaches this node even if bookNode
  // has moved on.
  const NodePtr node = bookNode;
  const auto& data = node->m_data;
  isCanApprearanceBtnClick = false;
  // Still true from an earlier confirmed choice; left so, it would make OnStoryShowItemClicked
  // ignore the opening selection.
  isLookChosen_ = false;
  AddTimer(kArrowsWait, [this] { isCanApprearanceBtnClick = true; });
  stage_.HideAll();
  currentPageIndex = 0;
  currentAprrearanceIndex = 0;
  // The panel has to be active before the opening selection, which is dropped while it is not.
  apprearanceObj->SetActive(true);
  curPageFlag->SetActive(true);
  clothBtn->GetNode().SetActive(false);
  UnfoldLookPanel();
  ShowQuestion();
  currentRoleId = node->GetApprearanceRoleId();
  const Ref<RoleObject> role = RoleManager::Instance().GetRoleObject(currentRoleId);
  if (!role) {
    // Nobody to dress: the choice is left out and the story goes on, after this frame's handling of the node.
    Log::Error("the look choice {}_{} has no role {}", data.paragraphId, data.number, currentRoleId);
    apprearanceObj->SetActive(false);
    clothBtn->GetNode().SetActive(true);
    AddTimer(0, [node] { node->Complete(); });
    return;
  }

  const std::vector<AppearanceInfoData> cards = ReadLookCards(*node, *role);
  // Counted from this choice and not from storyShowItems, which may hold hidden cards from a
  // longer one.
  totalApprearanceCount = static_cast<int>(cards.size());
  // Branches for only some of the looks cannot be followed by index: then the node simply goes on.
  if (branchArray.size() != apprearanceArray.size()) branchArray.clear();
  changeClothScrollRect->SetHorizontal(cards.size() > kScrollingRow);

  // Comes before the opening selection, so that the first look has a model to be tried on.
  PreparePickerModel();
  const PayNodeData firstPay =
      PayManager::GetPayNodeData(CurrentPlace().bookId, CurrentPlace().chapter, data.paragraphId, data.number, 1);
  // The guide needs all three: a pay id for the first look, a cost of at least one diamond, and a
  // small enough purse.
  gameGuideObject->SetActive(!firstPay.apprearancePayId.empty() &&
                             GameUtils::GetAppearanceCost(firstPay.apprearancePayId) >= 1 &&
                             ItemManager::Instance().GetItemCount(Item::Diamond) <= kGuideDiamonds);
  if (gameGuideObject->IsActive()) PlaceGuideOnPrice();
  if (pickerModel_) pickerModel_->ShowOrHide(true);

  ShowLookCards(cards);
  // Published only once the cards exist: they listen for it to set their marks, and
  // CurrentLookInfo reads the selected card's data.
  Bus::Publish(ConstDefine::Event_StoryShowItemClicked, 0);
  scrollPageComponent->ResetItems();
  scrollPageComponent->SetCurrentPage(0);
  roleInfoScrollContent->Rect().SetAnchoredPosition({0, 0});
  if (isFirstChangeCloth) roleMaskAni->Play();
  AddTimer(kSureButtonAfter, [this] { apprearanceSureBtn->SetActive(true); });
}

std::vector<AppearanceInfoData> StoryView::ReadLookCards(const BookNode& node, const RoleObject& role) {
  LookChoice choice = ReadLookChoice(node);
  // Built before the moves below, which take the lists out of the choice.
  std::vector<AppearanceInfoData> cards = CardsOf(choice, role);
  isSuit = choice.isSuit;
  suitIds_ = std::move(choice.suitIds);
  apprearancePos = choice.position;
  apprearanceArray = std::move(choice.looks);
  branchArray = std::move(choice.branches);
  return cards;
}

// Goes through the same reading and card building as the picker, so the icons match, but leaves
// the picker's members alone: another node may be on screen. The textures are held in
// aheadPictures_, which PrefetchPictures empties before it calls this.
void StoryView::PrefetchLookCards(const BookNode& node) {
  const Ref<RoleObject> role = RoleManager::Instance().GetRoleObject(node.GetApprearanceRoleId());
  if (!role) return;
  for (const AppearanceInfoData& card : CardsOf(ReadLookChoice(node), *role)) {
    const auto sprite = card.icon.empty() ? nullptr : RTexture::Instance().LoadSprite(card.icon);
    if (!sprite || !sprite->texture) continue;
    sprite->texture->Prefetch();
    aheadPictures_.push_back(sprite->texture);
  }
}

void StoryView::PreparePickerModel() {
  // The model is reused when the next choice is for the same role and replaced when it is for
  // another.
  if (pickerModel_ && pickerModel_->roleId != currentRoleId) ReleasePickerModel();
  if (pickerModel_) return;
  pickerModel_ = RoleManager::Instance().GetRoleItem(currentRoleId);
  // Without a model the choice still works; the code that dresses or shows it checks for null.
  if (!pickerModel_) return;
  stage_.PlaceModel(*pickerModel_, roleItemContent);
  pickerModel_->Play("idle", true, false);
}

void StoryView::PlaceGuideOnPrice() {
  PlaceGuideAbove(*FindDeep("priceTag"), 0);
}

void StoryView::PlaceGuideAbove(Node& target, float rise) {
  Node& guide = *gameGuideObject;
  const Node& parent = *guide.Parent();
  Rect area = RectIn(parent, target);
  // Lifts only the top edge, so the tip stands higher by that much; the price tag asks for 0.
  area.max.y += rise;
  const Rect tip = RectIn(parent, guide);
  const Rect hand = RectIn(parent, *guide.Find("guideHand"));
  // The tip and its hand together, their right edge on the target's, so the hand stays on the screen.
  const Vec2 step(area.max.x - std::max(tip.max.x, hand.max.x),
                  area.max.y + kGuideGap - std::min(tip.min.y, hand.min.y));
  // The step is a difference within the parent. With the target's right edge at 400 and the hand's
  // at 420, the further right of the two, x moves by -20; with its top at 100 and the lower bottom
  // at 50, y moves by 100 + 12 - 50 = 62.
  guide.Rect().SetAnchoredPosition(guide.Rect().AnchoredPosition() + step);
}

// Cards are kept between choices. With five made and three needed, 0 to 2 get new data and 3 and 4
// are hidden.
void StoryView::ShowLookCards(const std::vector<AppearanceInfoData>& cards) {
  for (int i = 0; i < static_cast<int>(cards.size()); ++i) {
    if (i < static_cast<int>(storyShowItems.size())) {
      storyShowItems[i]->UpdateData(cards[i]);
      storyShowItems[i]->SetVisible(true);
    } else {
      // The index given here stays with the card for good, so it must equal its place in
      // storyShowItems.
      storyShowItems.push_back(
          std::make_unique<StoryShowItem>(cards[i], RTemplate::Instantiate(showInfoItem), roleInfoScrollContent, i));
    }
  }
  for (std::size_t i = cards.size(); i < storyShowItems.size(); ++i) storyShowItems[i]->SetVisible(false);
  // Confirming the last choice switched the buttons off.
  for (const auto& item : storyShowItems) item->SetInteractable(true);
}

void StoryView::OnStoryShowItemClicked(int index) {
  // The upper bound is this choice's count, which keeps the index valid for suitIds_ or
  // apprearanceArray.
  if (isLookChosen_ || !apprearanceObj->IsActive() || index < 0 || index >= totalApprearanceCount) return;
  currentAprrearanceIndex = index;
  if (pickerModel_) {
    if (isSuit) {
      const SuitData* suit = ConfigManager::Instance().suitDataDic.Find(suitIds_[index]);
      // With an unknown suit the model keeps what it wears, though the index has already moved.
      if (suit) pickerModel_->SetAppearance(SuitLook(*suit));
    } else {
      pickerModel_->SetAppearance(apprearancePos, apprearanceArray[index]);
    }
  }
  UpdateApprearancePanel();
}

void StoryView::StepLook(int step) {
  if (!isCanApprearanceBtnClick || totalApprearanceCount == 0) return;
  // Adding the count keeps the remainder from going negative: with five looks, stepping back from
  // 0 gives (0 - 1 + 5) % 5 = 4, and forward from 4 gives 10 % 5 = 0.
  const int next = (currentAprrearanceIndex + step + totalApprearanceCount) % totalApprearanceCount;
  // Goes through the event rather than setting the index, so that the cards' marks follow too.
  Bus::Publish(ConstDefine::Event_StoryShowItemClicked, next);
}

void StoryView::UpdateApprearancePanel() {
  // A suit spans several positions and may have none of its own; a single look cannot do without
  // one.
  if (apprearancePos == ApprearancePos::None && !isSuit) {
    return Log::Error("apprearance node postion can't not be null");
  }
  const AppearanceInfoData info = CurrentLookInfo();
  const AppearanceInfoData caption = CurrentCaption();
  apprearanceText->SetText(caption.desc);
  curChoiceText->SetText(caption.name);
  const int price = info.cost > 0 ? PriceOf(info) : 0;
  // Keyed by the look's id as text, the same key the purchase is recorded under.
  const bool owned = info.cost > 0 && PayManager::Instance().IsPayApprearance(std::to_string(info.id));
  payText->SetText(price);
  payText->GetNode().Parent()->SetActive(price > 0 && !owned);
  apprearanceChooseCostText->SetText(price);
  chooseCost_->SetActive(price > 0 && !owned);
  paidObject->SetActive(owned && price > 0);
  // Depends on the cost and not on ownership, so a look already paid for keeps its shimmer.
  ShowPremiumEffects(info.cost > 0);
  if (pickerModel_ && info.cost > 0) pickerModel_->Play("idle_smile", true, false);
}

AppearanceInfoData StoryView::CurrentLookInfo() const {
  // A suit gets a default record instead of its card's data, so its cost and id come from the
  // defaults.
  if (isSuit || currentAprrearanceIndex >= static_cast<int>(storyShowItems.size())) return {};
  return storyShowItems[currentAprrearanceIndex]->Data();
}

// A suit borrows the caption of its cloth for this role; its own description, if it has one,
// replaces the borrowed text while the name stays.
AppearanceInfoData StoryView::CurrentCaption() const {
  if (!isSuit) return CurrentLookInfo();
  const ConfigManager& config = ConfigManager::Instance();
  const SuitData* suit = config.suitDataDic.Find(suitIds_[currentAprrearanceIndex]);
  const RoleObject* role = RoleManager::Instance().FindRole(currentRoleId);
  if (!suit || !role) return {};
  const AppearanceData cloth =
      config.GetAppearanceData(role->m_data.resPath, ToInt(ApprearancePos::Cloth), suit->cloth);
  AppearanceInfoData caption = config.GetAppearanceInfoData(cloth.appearanceId);
  if (!suit->desc.empty()) caption.desc = suit->desc;
  return caption;
}

void StoryView::OnAppreanceSureClick() {
  // Ignored once a look is fixed, while the pages scroll, or during the opening wait.
  if (isLookChosen_ || isScroll || !isCanApprearanceBtnClick || !bookNode) return;
  const AppearanceInfoData info = CurrentLookInfo();
  const int price = PriceOf(info);
  const std::string payId = std::to_string(info.id);
  // Free looks, those whose cost rounds below one diamond and those already paid for skip the
  // purchase.
  if (info.cost <= 0 || price < 1 || PayManager::Instance().IsPayApprearance(payId)) return ChangeAppreaceSucceed();
  ItemManager::Instance().CheckAndBuy(
      Item::Diamond, price, PayManager::LookPurchase(payId),
      [this, payId](bool isPaid) {
        // An unpaid purchase changes nothing, and the picker stays open for another try.
        if (!isPaid) return;
        if (apprearancePos == ApprearancePos::Cloth) {
          RecorderManager::Instance().Record(RecorderType::Choose_premium_outfits, 1, false);
        } else if (apprearancePos == ApprearancePos::Hair) {
          RecorderManager::Instance().Record(RecorderType::Choose_premium_hairstyles, 1, false);
        }
        PayManager::Instance().RecordPayApprearance(payId, true);
        ChangeAppreaceSucceed();
      },
      ItemChangeReason::BuyCloth, payId);
}

// The choice is fixed here: what is tapped afterwards changes neither the look nor the branch.
void StoryView::ChangeAppreaceSucceed() {
  m_clickLock = true;
  isCanApprearanceBtnClick = false;
  isLookChosen_ = true;
  // Copied for the timer, because opening another choice sets the member back to 0.
  const int chosen = currentAprrearanceIndex;
  scrollPageComponent->isCanDrag = false;
  for (const Ref<Node>& node : {apprearanceSureBtn, appearanceFrame, curPageFlag, pickBtn}) node->SetActive(false);
  for (const Ref<Node>& effect : {rehandlingEffectObj, rehandlingEffectObj2}) {
    // The shimmer does not exist until a premium look has been offered.
    if (effect) effect->SetActive(false);
  }
  for (const auto& item : storyShowItems) item->SetInteractable(false);
  if (effectChooseObj) {
    // Off and on again, so that the effect starts from its beginning.
    effectChooseObj->SetActive(false);
    effectChooseObj->SetActive(true);
  }
  chooseClothAnimaObj->SetActive(false);
  chooseClothAnimaObj->SetActive(true);
  const Ref<RoleObject> role = RoleManager::Instance().GetRoleObject(currentRoleId);
  if (role && pickerModel_) {
    // A temporary cloth is only shown on the role; it is neither copied from the model nor saved.
    if (bookNode->m_data.isTempCloth == 1 && apprearancePos == ApprearancePos::Cloth) {
      role->ShowTempCloth(pickerModel_->m_apprearanceDic.ValueOr(ApprearancePos::Cloth, 0));
    } else {
      role->CopyItem(*pickerModel_);
      // Saved at once: the next node moves the book's place past the choice.
      SaveRoleRecord();
    }
  }
  const NodePtr node = bookNode;
  AddTimer(kAppliedAfter, [this, node, chosen] {
    chooseClothAnimaObj->SetActive(false);
    appearanceFrame->SetActive(true);
    // Runs before the node is left, while suitIds_ and apprearanceArray still belong to this
    // choice.
    ApplyToSpareModels(chosen);
    // Hidden and not released, so PreparePickerModel can use it again for the same role.
    if (pickerModel_) pickerModel_->ShowOrHide(false);
    apprearanceObj->SetActive(false);
    if (branchArray.empty()) return node->Complete();
    // The lists are parallel here: with branches 305 and 310, choosing look 1 leads to 310.
    Bus::Publish(ConstDefine::Command_StoryNodeBranch, branchArray[chosen]);
  });
}

// A suit is passed on position by position; of the single looks only skin and hair are, so a cloth
// chosen alone stops here.
void StoryView::ApplyToSpareModels(int chosen) {
  RoleManager& roles = RoleManager::Instance();
  if (isSuit) {
    const SuitData* suit = ConfigManager::Instance().suitDataDic.Find(suitIds_[chosen]);
    if (!suit) return;
    for (const auto& [position, type] : SuitLook(*suit)) roles.ChangeAllAppreance(currentRoleId, position, type);
  } else if (apprearancePos == ApprearancePos::Skin || apprearancePos == ApprearancePos::Hair) {
    roles.ChangeAllAppreance(currentRoleId, apprearancePos, apprearanceArray[chosen]);
  }
}

void StoryView::OnStorySureAppearance() {
  ReleasePickerModel();
}

void StoryView::OnResetAppearance() {
  if (pickerModel_) pickerModel_->Play("idle", true, false);
}

void StoryView::ReleasePickerModel() {
  // The member is emptied before the removal, so it never points at a removed model and a second
  // call does nothing.
  if (pickerModel_) RoleManager::Instance().RemoveRoleItem(std::exchange(pickerModel_, {}));
}

// A look that costs diamonds rises in a golden shimmer; the shimmer is made the first time one is offered, just above
// the panel's shade, so that it folds away with the panel.
void StoryView::ShowPremiumEffects(bool isPremium) {
  // Tests the effect that is made last; if that one could not be made, the next premium look tries
  // again.
  if (isPremium && !rehandlingEffectObj) {
    EffectManager& effects = EffectManager::Instance();
    const int above = lookPanel_->Find("lookShade")->SiblingIndex() + 1;
    const auto make = [&](std::string_view name) {
      const Ref<Node> effect = effects.Play2DEffect(name, lookPanel_, UiType.uiLayer, 0, 1);
      if (!effect) return effect;
      effect->SetName(std::string(name));
      effect->SetSiblingIndex(above);
      effect->SetLocalPosition(kPremiumEffectPlace);
      return effect;
    };
    rehandlingEffectObj2 = make("effect_rehandling_idle2");
    rehandlingEffectObj = make("effect_rehandling_idle");
  }
  for (const Ref<Node>& effect : {rehandlingEffectObj, rehandlingEffectObj2}) {
    if (!effect) continue;
    // A shrink still running would otherwise go on narrowing an effect that has just been shown
    // again.
    Tween::KillAll(*effect);
    if (isPremium) {
      effect->SetLocalScale(Vec3(1));
      effect->SetActive(true);
    } else {
      // The effect stays active at zero width, which is why showing it resets the scale first.
      Tween::Scale(*effect, kPremiumShrunk, kPremiumShrinkSeconds);
    }
  }
}

void StoryView::HidePickBtn() {
  pickBtn->SetActive(false);
}

// Folds the panel below the role away and back, at most every half second.
void StoryView::UpdatePickBtn() {
  if (!isCanClickPick) return;
  isCanClickPick = false;
  apprearanceController->SetEnabled(true);
  // Here isPick still holds the state before the tap: false means the panel is up and about to
  // fold. It flips only after the images and the clip are chosen.
  pickBtn->Find("pickImg")->SetActive(!isPick);
  pickBtn->Find("downImg")->SetActive(isPick);
  pickBtn->Get<Image>()->SetAlpha(isPick ? 1 : kFoldedAlpha);
  apprearanceController->Play(isPick ? "apprearanceAnimaReverse" : "apprearanceAnima");
  isPick = !isPick;
  AddTimer(kPickWait, [this] { isCanClickPick = true; });
}

// Every look choice opens with its panel up, whatever the last one was left with.
void StoryView::UnfoldLookPanel() {
  isPick = false;
  isCanClickPick = true;
  // Switched off so that the fold animation does not override the position and alpha set below;
  // UpdatePickBtn switches it on again.
  apprearanceController->SetEnabled(false);
  lookPanel_->Rect().SetAnchoredPosition({0, 0});
  lookPanel_->Get<CanvasGroup>()->SetAlpha(1);
  pickBtn->SetActive(true);
  pickBtn->Find("pickImg")->SetActive(false);
  pickBtn->Find("downImg")->SetActive(true);
  pickBtn->Get<Image>()->SetAlpha(1);
}

// The model area holds as many flags as pages; it may hold none.
void StoryView::onScrollStart(int pageIndex) {
  // Blocks confirming until OnScrollEnd clears it.
  isScroll = true;
  const float seconds = scrollPageComponent->ScrollTime();
  const auto fade = [&](int page, float alpha) {
    if (Node* flag = curPageFlag->TryFind(fmt::format("flag{}/selectImg", page))) {
      if (const Ref<Image> image = flag->Get<Image>()) Tween::Fade(image, alpha, seconds);
    }
  };
  // currentPageIndex is still the page being left; OnScrollEnd moves it on.
  fade(currentPageIndex, kOtherFlagAlpha);
  fade(pageIndex, 1);
}

void StoryView::OnScrollEnd(int pageIndex) {
  currentPageIndex = pageIndex;
  isScroll = false;
  // Scrolling selects nothing: the panel is refreshed for the look already chosen by index.
  UpdateApprearancePanel();
}

}  // namespace Zorvik::UI

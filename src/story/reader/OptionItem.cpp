/*
 * Drives the choice buttons of a story node, from their wording and price to the effects of a
 * press. The owner sets the text, then the parameter and node, then the price, since SetPay looks
 * at the node. A press goes through OnClick, which checks the choice, locks the reader and either
 * goes straight on or buys first; both ways end in SucceedHandle, which records the choice and
 * publishes what follows from it. The buttons share the reader's click lock and the event that
 * stops the finger hint.
 */
#include "story/reader/OptionItem.h"

#include <charconv>
#include <cmath>

#include "bridge/attribution/AdjustDotManager.h"
#include "core/audio/AudioManager.h"
#include "core/config/ReaderRecords.h"
#include "core/resource/RTexture.h"
#include "core/save/CommonServerData.h"
#include "core/timer/Timer.h"
#include "core/util/StringUtils.h"
#include "economy/items/ItemManager.h"
#include "economy/pay/PayManager.h"
#include "engine/animation/skeleton/SkeletonGraphic.h"
#include "engine/base/Log.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "match3/props/effects/EffectManager.h"
#include "progress/recorders/RecorderManager.h"
#include "story/model/BookNode.h"
#include "story/reader/ReaderBook.h"
#include "story/reader/ReaderStage.h"
#include "story/reader/StoryView.h"
#include "ui/window/UIManager.h"

namespace Zorvik::UI {
namespace {

using StoryModel::BookNode;
using StoryModel::OptionType;

constexpr int kTicketsForDiamonds = 3;
constexpr int kChoiceButtons = 4;
constexpr int kEffectOrder = 32;
constexpr int kHandOrder = 100;
constexpr float kHandScale = 80;
constexpr float kStarSeconds = 2;
constexpr float kHandReplaySeconds = 3;
/// How far the hand's picture reaches below the point it taps, in pixels of 1080 x 1920.
constexpr float kHandReach = 300;
constexpr float kTextHeight = 100;
constexpr float kFreeWidth = 800;
constexpr float kChosenFreeWidth = 640;
constexpr float kPricedWidth = 655;
// A pill of one line, and the room above and below the lines of a longer choice.
constexpr float kPillHeight = 120;
constexpr float kPillPadding = 56;

// Spaces around the number are allowed, but the rest must be one whole number that fits an int: "
// 12 " gives 12, while "", "1.5", "12a" and "+5" give nothing.
std::optional<int> ParseInt(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<BranchParams> ParseBranchParams(std::string_view param) {
  BranchParams result;
  result.parts = StringUtils::StringSplit(param, ",");
  // "5,2,1" reads as target 5, attribute 2, amount 1. Further fields are accepted and stay in
  // `parts`, which listeners to the attribute event receive whole.
  if (result.parts.size() < 3) return std::nullopt;
  const auto target = ParseInt(result.parts[0]);
  const auto attribute = ParseInt(result.parts[1]);
  const auto amount = ParseInt(result.parts[2]);
  if (!target || !attribute || !amount) return std::nullopt;
  result.target = *target;
  result.attribute = *attribute;
  result.amount = *amount;
  return result;
}

// Whole division, so the rest is dropped: 10 diamonds cost 3 tickets. A price of 1 or 2 gives 0,
// and SetPay then shows no swap.
int TicketPrice(int diamond, bool isExchange) {
  return isExchange ? diamond / kTicketsForDiamonds : 0;
}

std::vector<std::unique_ptr<OptionItem>> OptionItem::MakeAll(const Ref<Node>& options, OptionItemType itemType) {
  std::vector<std::unique_ptr<OptionItem>> buttons;
  // Counts from 1, as the node names do; the same number becomes the option index in records and
  // purchase keys. Each item sits behind a pointer because its click handlers capture `this`,
  // which must not move when the vector grows.
  for (int i = 1; i <= kChoiceButtons; ++i) {
    buttons.push_back(std::make_unique<OptionItem>(options->Find(fmt::format("optionItem{}", i)), i, itemType));
  }
  return buttons;
}

OptionItem::OptionItem(const Ref<Node>& trans, int optionIndex, OptionItemType itemType)
    : transform_(trans), optionIndex_(optionIndex) {
  textComponent_ = trans->Find<Text>("text");
  bg_ = trans->Get<Image>();
  costObj_ = trans->Find("cost");
  icon_ = trans->Find<Image>("cost/icon");
  costText_ = trans->Find<Text>("cost/costText");
  exchangeBtn_ = trans->Find("cost/exchangeBtn");
  // Stays null for the phone's buttons, so each use of paidObj_ has to check it.
  if (itemType == OptionItemType::Default) paidObj_ = trans->Find("paidText");
  trans->Get<Button>()->OnClick(*trans, [this] { OnClick(); });
  exchangeBtn_->Get<Button>()->OnClick(*trans, [this] { OnClickExchange(); });
  effectObj_ = EffectManager::Instance().Play2DEffect("effect_button_star", trans, UILayer::HUD, kEffectOrder, 1);
  effectObj2_ = EffectManager::Instance().Play2DEffect("effect_option_idle", trans, UILayer::HUD, kEffectOrder, 1);
  for (const Ref<Node>& effect : {effectObj_, effectObj2_}) {
    if (effect) effect->SetActive(false);
  }
  // SucceedHandle publishes this event, so a choice made on one button ends the hint on whichever
  // button shows it.
  Bus::Subscribe(*trans, ConstDefine::Event_StoryOptionSure, [this] { StopFingerHint(); });
}

void OptionItem::SetVisible(bool visible) {
  transform_->SetActive(visible);
  // Shown where the card has come to rest.
  if (visible) KeepHandOnScreen();
}

void OptionItem::SetText(std::string_view text) {
  textComponent_->SetText(text);
  FitPill();
}

float OptionItem::PillHeight() const {
  return transform_->Rect().Size().y;
}

// The text keeps its width and grows with its lines, and so does its pill: a long choice is never squeezed.
void OptionItem::FitPill() {
  RectTransform& text = textComponent_->GetNode().Rect();
  // Measured at the current width. Text 60 high keeps the minimum of 100 in a pill of 120; text
  // 150 high gets 150 in a pill of 206.
  const float lines = textComponent_->PreferredHeight();
  text.SetHeight(std::max(kTextHeight, lines));
  transform_->Rect().SetHeight(std::max(kPillHeight, lines + kPillPadding));
}

// Must come before SetPay, which asks the node whether it is an appearance confirmation. OnClick
// does nothing while the node is null.
void OptionItem::SetParam(OptionType type, std::string value, std::shared_ptr<BookNode> node) {
  optionType_ = type;
  param_ = std::move(value);
  node_ = std::move(node);
}

void OptionItem::Reset() {
  isDiammond_ = true;
  UpateCost();
}

void OptionItem::UpateCost() {
  icon_->SetSprite(RTexture::Instance().LoadSprite(isDiammond_ ? "icon_home_diamond" : "icon_pay_arch"));
  costText_->SetText(isDiammond_ ? diamond_ : ticket_);
}

// Flips only the flag and what is shown. OnClick reads the same flag to pick currency and amount,
// so the player pays what the button displays.
void OptionItem::OnClickExchange() {
  if (clickEffect_) clickEffect_->Destroy();
  isDiammond_ = !isDiammond_;
  UpateCost();
}

// A button is free, priced or already paid for. SetPay(9, 3, false) shows the price, the idle
// effect and the swap to 3 tickets; SetPay(9, 3, true) hides these and shows the paid mark, except
// on an appearance confirmation. SetPay(0, 0, false) hides the whole cost part.
void OptionItem::SetPay(int diamond, int ticket, bool isHavePay) {
  diamond_ = diamond;
  ticket_ = ticket;
  isDiammond_ = true;
  const bool isPriced = diamond > 0;
  const bool isSure = node_ && node_->isSureAppearanceNode();
  costObj_->SetActive(isPriced);
  costText_->GetNode().SetActive(isPriced && !isHavePay);
  icon_->GetNode().SetActive(isPriced && !isHavePay);
  if (effectObj2_) effectObj2_->SetActive(isPriced && !isHavePay);
  if (paidObj_) paidObj_->SetActive(isPriced && isHavePay && !isSure);
  exchangeBtn_->SetActive(ticket > 0 && !isHavePay);
  // Needs ticket_ and the active swap button from above, as the hint compares the ticket count
  // with ticket_ and hangs on that button.
  if (ticket >= 1 && !isHavePay) ShowFingerHint();
  ApplyLayout(!isPriced, IsOptionChosen(optionIndex_));
  UpateCost();
}

void OptionItem::ApplyLayout(bool isFree, bool chosenBefore) {
  const float width = isFree ? (chosenBefore ? kChosenFreeWidth : kFreeWidth) : kPricedWidth;
  // The width decides how the text wraps, so the pill must be fitted again after it changes, even
  // though SetText has already done so.
  textComponent_->GetNode().Rect().SetSize({width, kTextHeight});
  FitPill();
  bg_->SetSprite(RTexture::Instance().LoadSprite(isFree ? "button_talk_choice_nomal" : "button_talk_choice_pay"));
}

// Shown once in the life of the saved settings: a hand that taps the swap to tickets.
void OptionItem::ShowFingerHint() {
  CommonServerData& common = CommonData();
  // No hint while one exists, once the saved flag is set, or when the player holds fewer tickets
  // than the swap would cost.
  if (clickEffect_ || common.isShowFingerAni || ItemManager::Instance().GetItemCount(Item::Ticket) < ticket_) return;
  clickEffect_ = EffectManager::Instance().Play2DEffect("effect_guide_hand", exchangeBtn_, UILayer::HUD, kHandOrder, 1);
  if (!clickEffect_) return;
  if (const Ref<SkeletonGraphic> hand = clickEffect_->GetInChildren<SkeletonGraphic>()) hand->Play("shuangji", true);
  clickEffect_->SetLocalScale(clickEffect_->LocalScale() * kHandScale);
  clickEffect_->SetLocalPosition(Vec3(0));
  KeepHandOnScreen();
  // Cleared before ShowClickEffect, which would otherwise return at once after an earlier stop.
  isStopClickEffect_ = false;
  ShowClickEffect();
  // Set only after the effect was really created, so a failed creation leaves the hint for another
  // time.
  common.isShowFingerAni = true;
  SaveCommonData();
}

void OptionItem::ShowClickEffect() {
  // Ends the chain of replays: each run plans the next one 3 seconds later until the hint is
  // stopped or the hand is gone.
  if (!clickEffect_ || isStopClickEffect_) return;
  KeepHandOnScreen();
  clickEffect_->SetActive(false);
  clickEffect_->SetActive(true);
  After(*clickEffect_, kHandReplaySeconds, [this] { ShowClickEffect(); });
}

// On a choice too near the bottom of the screen the hand reaches down to the swap from above.
void OptionItem::KeepHandOnScreen() {
  if (!clickEffect_) return;
  const bool fromAbove = Canvas::LocalToScreen(*exchangeBtn_).y < kHandReach;
  Vec3 scale = clickEffect_->LocalScale();
  // Works from the absolute value, so repeated calls do not flip the hand back and forth: a scale
  // of 80 becomes -80 near the bottom and stays so until there is room again.
  scale.y = fromAbove ? -std::abs(scale.y) : std::abs(scale.y);
  clickEffect_->SetLocalScale(scale);
}

void OptionItem::StopFingerHint() {
  // Set first, so that a replay still waiting on its timer finds the hint stopped.
  isStopClickEffect_ = true;
  UIManager::Instance().CloseWindow("DialogueTipView");
  if (clickEffect_) clickEffect_->Destroy();
}

void OptionItem::OnClick() {
  Log::Info("点击选项");
  AudioManager::Instance().PlayAudio("sound_click", false, false);
  const Ref<StoryView> reader = UIManager::Instance().FindWindow<StoryView>("StoryView");
  // The lock belongs to the reader and not to this button, so while one choice is being handled a
  // press on any other is ignored too.
  if (!reader || reader->m_clickLock || !node_) return;
  // A choice that cannot be followed is refused before anything is spent.
  const auto params = ParseBranchParams(param_);
  if (optionType_ == OptionType::Branch && !params) {
    return Log::Error("choice {} of node {}_{} is malformed: \"{}\"", optionIndex_, node_->m_data.paragraphId,
                      node_->m_data.number, param_);
  }
  // Taken only after the parameter check, so a refused choice leaves the reader usable. A failed
  // purchase opens the lock again below; a successful one leaves it closed here.
  reader->m_clickLock = true;
  reader->HidePickBtn();
  // Only a choice that is no branch can get here without parameters; it goes on with zeros, which
  // SucceedHandle does not use for it.
  const BranchParams chosen = params.value_or(BranchParams{});
  const ReadingPlace place = CurrentPlace();
  const bool paidBefore =
      PayManager::Instance().IsPayNode(place.bookId, place.chapter, place.paragraph, place.nodeNumber, optionIndex_);
  // A choice paid for earlier costs nothing again, whatever price is set. Both cases pass no
  // currency, which marks the choice as not premium in the records.
  if (paidBefore || (diamond_ <= 0 && ticket_ <= 0)) {
    Log::Info("无需消费选项");
    return SucceedHandle(chosen, std::nullopt);
  }
  const PayNodeData row =
      PayManager::GetPayNodeData(place.bookId, place.chapter, place.paragraph, place.nodeNumber, optionIndex_);
  // Fixed before the purchase starts and captured by value, so a press on the swap while the
  // answer is pending does not change what is recorded.
  const Item currency = isDiammond_ ? Item::Diamond : Item::Ticket;
  const Ref<StoryView> held = reader;
  ItemManager::Instance().CheckAndBuy(
      currency, isDiammond_ ? diamond_ : ticket_,
      PayManager::OptionPurchase(place.bookId, place.chapter, node_->m_data.paragraphId, node_->m_data.number,
                                 optionIndex_),
      [this, held, chosen, currency](bool isPaid) {
        if (!isPaid) {
          if (held) held->m_clickLock = false;
          return;
        }
        if (currency == Item::Diamond) {
          Log::Info("消费 钻石 选项");
        } else {
          Log::Info("消费 券 选项");
        }
        SucceedHandle(chosen, currency);
      },
      ItemChangeReason::StoryOption, row.pay_point);
}

void OptionItem::SucceedHandle(const BranchParams& params, std::optional<Item> costType) {
  // A copy of its own: the events published below may already set this button up for another node,
  // which replaces node_.
  const std::shared_ptr<BookNode> node = node_;
  const ReadingPlace place = CurrentPlace();
  AdjustDotManager::Instance().TrackEvent(
      AdjustDotType::book_option_choice,
      {place.bookId, place.chapter, place.paragraph, place.nodeNumber, optionIndex_});
  if (effectObj_) {
    effectObj_->SetActive(false);
    effectObj_->SetActive(true);
    After(*effectObj_, kStarSeconds, [effect = effectObj_] { effect->SetActive(false); });
  }
  Bus::Publish(ConstDefine::Event_StoryOptionSure, true);
  if (node->isSureAppearanceNode()) {
    // The first option confirms the look; any other puts the role's looks back before listeners
    // are told of the reset.
    if (optionIndex_ == 1) {
      Bus::Publish(ConstDefine::Event_StorySureAppearance, true);
    } else {
      ReaderStage::ResetLooks(node->m_data.role);
      Bus::Publish(ConstDefine::Event_StoryResetAppearance, true);
    }
  }
  // The ledger first: what follows may already play the next node.
  PayManager::Instance().RecordPayOption(place.bookId, place.chapter, node->m_data.paragraphId, node->m_data.number,
                                         optionIndex_, diamond_);
  RecorderManager::Instance().Record(costType ? RecorderType::Choose_premium_choices : RecorderType::Choose_choices, 1,
                                     false);
  if (costType) {
    Log::Info("做收费选择");
  } else {
    Log::Info("做选择");
  }
  // Other kinds of choice end here: they are not marked as chosen, give no points and publish no
  // branch target.
  if (optionType_ != OptionType::Branch) return;
  // A node's points come with every choice made on it in this run, as when its chapter is read again; one answered in
  // an earlier run has given them, while one only shown before a relaunch still has them to give.
  MarkOptionChosen(optionIndex_);
  if (params.amount >= 1 && !IsNodeAnsweredBeforeRun()) {
    // A node without a role gives its points to the main role.
    const int role = node->m_data.role != 0 ? node->m_data.role : ReaderStage::MainRoleId();
    ReaderStage::AddAttribute(role, params.attribute, params.amount);
    Bus::Publish(ConstDefine::Event_StoryRoleAddAttribute, params.parts);
  }
  Bus::Publish(ConstDefine::Event_StoryPhoneShowText, textComponent_->GetText());
  // Comes last because the mark and the check for an earlier run both use the book's cursor, which
  // must still stand on the answered node.
  Bus::Publish(ConstDefine::Command_StoryNodeBranch, params.target);
}

}  // namespace Zorvik::UI

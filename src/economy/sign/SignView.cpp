/*
 * Shows the sign-in window and turns its buttons and the video's reward into calls of
 * SignManager::SignIn. OnShow builds the day items and the milestones from the config. A day that
 * can be signed is uncovered and sends a trail to the slider, whose landing claims the milestones;
 * without such a day a short timer claims them. The day itself is signed only when a button closes
 * the window or the video pays out. A day item's state is a snapshot from the building, and the
 * flights and counter updates after signing rely on it to find today's item.
 */
#include "economy/sign/SignView.h"

#include <vector>

#include <fmt/format.h>

#include "bridge/SDKBridge.h"
#include "bridge/ads/AdPage.h"
#include "bridge/attribution/AdjustDotManager.h"
#include "core/ConstDefine.h"
#include "core/audio/AudioManager.h"
#include "core/config/ConfigManager.h"
#include "core/resource/RTexture.h"
#include "core/util/GameUtils.h"
#include "core/util/GlobalFunction.h"
#include "core/util/Util.h"
#include "economy/gifts/GiftBoxOpenView.h"
#include "economy/items/ItemManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/text/Text.h"
#include "match3/props/effects/EffectManager.h"
#include "ui/hall/HallView.h"
#include "ui/window/UIManager.h"

namespace Zorvik::UI {
namespace {

const RegisterComponent<SignView> kRegistration("SignView");

// The first six days are looked up as signItem1 to signItem6 in the grid; the seventh is looked up
// by itself.
constexpr int kDayItemsInGrid = 6;
constexpr int kMilestones = 4;
// ShowAwardObject reads this many entries of a day's items, so that list must hold at least five.
constexpr int kTipSlots = 5;
constexpr int kColumns = 3;
constexpr float kDayTipOffset = 120;
constexpr float kAwardTipOffset = 96;
constexpr float kTipHeight = -45;
/// How far a tip's bubble keeps from the panel's sides, inside its frame.
constexpr float kTipInset = 24;
// A day of two items shows them this far either side of the middle; further out they would cross into the next day.
constexpr float kSecondIconX = 70;
// About 0.49, so the icons of a signed day are half faded.
constexpr float kSignedAlpha = 125.0f / 255;
constexpr float kRevealFadeSeconds = 1;
// Shorter than the cover's fade of 1 second, so the icons pop during the last quarter of it.
constexpr float kRevealDelaySeconds = 0.75f;
constexpr float kPopSeconds = 0.15f;
constexpr float kPopScale = 0.7f;
constexpr float kIconScale = 0.45f;
constexpr float kBeforeMilestonesSeconds = 0.1f;
/// The flight of a trail with no item's icon.
constexpr int kTrailOnly = 0;
constexpr float kMarkerScale = 1;
constexpr float kCountersAfterSeconds = 0.8f;
constexpr float kSecondFlightSeconds = 0.2f;
constexpr float kFlyScale = 0.45f;
constexpr std::string_view kSignedTip = "you have signed today!";

// An icon for which no sprite is found keeps the picture it has, while the count is still set.
void ShowItem(const Ref<Node>& icon, const Ref<Node>& numText, int itemId, int count) {
  if (auto sprite = RTexture::Instance().LoadItemIcon(itemId)) icon->Get<Image>()->SetSprite(sprite);
  numText->Get<Text>()->SetText(GameUtils::GetItemNumDesc(itemId, count));
}

// The icon may be null: icon2 stays so on a day with one item.
void Tint(const Ref<Node>& icon, float alpha) {
  if (icon) icon->Get<Image>()->SetAlpha(alpha);
}

}  // namespace

void SignView::Init() {
  UiType = UIType::PopUp();
  UiType.uiShowAnim = UIShowAnim::Normal;
  raycastMaskObj_ = FindDeep("raycastMaskObj");
  // Only ClaimMilestones switches it off again, so each way through OnShow has to end there.
  raycastMaskObj_->SetActive(true);
  slider_ = FindDeep<Slider>("slider");
  awardObject_ = FindDeep("awardObject");
  tipBtn_ = FindDeep("tipBtn");
  UpdateSlider();
  UpdateAdBtn();
  BindButton("sureBtn", [this] { SignInBy(true); });
  BindButton("closeBtn", [this] { SignInBy(false); });
  // The click only starts the video; the sign-in waits for the reward event in OnSDKAdReward.
  BindButton("doubleBtn", [] {
    AdjustDotManager::Instance().TrackEvent(AdjustDotType::video_checkin_click);
    SDKBridge::Instance().ShowVideoAD(AdPage::kCheckinDouble);
  });
  BindSilentButton("tipBtn", [this] { HideTip(); });
  HideTip();
  // Whether another video is ready may have changed, so the button is set again even when no
  // reward came.
  AddEvent(ConstDefine::Event_SDK_AdClose, [this](const std::string& page) {
    if (page == AdPage::kCheckinDouble) UpdateAdBtn();
  });
  AddEvent(ConstDefine::Event_SDK_AdReward, [this](const std::string& page) { OnSDKAdReward(page); });
}

void SignView::OnShow() {
  AudioManager::Instance().PlayAudio("sound_effect_firework", false, false);
  EffectManager::Instance().Play2DEffect("effect_fireworks", GetNode(), UiType.uiLayer, 0, 1);
  AdjustDotManager::Instance().TrackEvent(AdjustDotType::func_window_checkin_imp);
  const std::vector<SignData> week = ConfigManager::Instance().GetSevenDaySignDataList();
  const Ref<Node> signContent = FindDeep("signContent");
  // The index may reach 6, which gives seven days at most; further entries of the config are
  // ignored.
  for (int i = 0; i < static_cast<int>(week.size()) && i <= kDayItemsInGrid; ++i) {
    const Ref<Node> trans =
        i < kDayItemsInGrid ? signContent->Find(fmt::format("signItem{}", i + 1)) : FindDeep("signItem7");
    BuildSignItem(trans, week[i], i);
  }
  const std::vector<SignData> milestones = ConfigManager::Instance().GetSignAwardDataList();
  const Ref<Node> awardContent = FindDeep("awardContent");
  for (int i = 0; i < static_cast<int>(milestones.size()) && i < kMilestones; ++i) {
    BuildAwardItem(awardContent->Find(fmt::format("awardItem{}", i + 1)), milestones[i], i);
  }
  // Without a day to reveal there is no flight to wait for.
  const bool hasToday =
      std::ranges::any_of(signItemList_, [](const auto& item) { return item->state == SignInState::CanSign; });
  if (!hasToday) AddTimer(kBeforeMilestonesSeconds, [this] { ClaimMilestones(); });
}

void SignView::OnClose() {
  // A reveal still waiting could otherwise pop icons and play effects after the window has closed.
  for (const auto& item : signItemList_) item->timer.Remove();
  BaseWindow::OnClose();
  if (UIManager::Instance().IsShowWindow("HallView")) {
    UIManager::Instance().GetWindow<HallView>("HallView")->isShowSignInWindow = false;
  }
  // onClose is emptied before the action runs, so the action runs once even if it leads back here.
  if (auto action = std::exchange(onClose, nullptr)) action();
}

void SignView::BuildSignItem(const Ref<Node>& trans, const SignData& data, int index) {
  // Held by pointer because the click handler and the reveal timer keep a reference to the item
  // while the list still grows. Items stored directly in the vector would move and leave those
  // references dangling.
  auto& item = *signItemList_.emplace_back(std::make_unique<SignItem>());
  item.trans = trans;
  item.data = data;
  item.index = index;
  item.bg3 = trans->Find<Image>("bg3");
  item.questionImg = trans->Find<Image>("questionImg");
  item.icon = trans->Find("icon");
  const RewardObject& first = data.items[0];
  item.numText = trans->Find("numText");
  ShowItem(item.icon, item.numText, first.id, first.count);
  const RewardObject& second = data.items[1];
  const Ref<Node> icon2 = trans->Find("icon2");
  const Ref<Node> numText2 = trans->Find("numText2");
  icon2->SetActive(second.id != 0);
  numText2->SetActive(second.id != 0);
  // Only here are the item's icon2 and numText2 set. On a day with one item they stay null, which
  // is why UpateState and ShowReward check them. Of two items the first moves to -70 and the
  // second to 70; the texts keep their height.
  if (second.id != 0) {
    item.icon2 = icon2;
    item.numText2 = numText2;
    item.numText->SetLocalPosition({-kSecondIconX, item.numText->LocalPosition().y, 0});
    numText2->SetLocalPosition({kSecondIconX, numText2->LocalPosition().y, 0});
    ShowItem(icon2, numText2, second.id, second.count);
    item.icon->SetLocalPosition({-kSecondIconX, 0, 0});
    icon2->SetLocalPosition({kSecondIconX, 0, 0});
  }
  // Only a day still to come has a prize to tell of; today's, though its cover is still fading, is shown already.
  trans->Find<Button>("btn")->OnClick(*this, [this, &item] {
    if (item.state == SignInState::CanNotSign) ShowDayTip(item);
  });
  UpateState(item);
}

// Dresses the item for the state that the manager gives: covered when still to come, dimmed when
// signed, uncovered when it can be signed now. Meant to run once per item, since in the last case
// each call starts another reveal and another trail.
void SignView::UpateState(SignItem& item) {
  item.state = SignManager::Instance().GetSignInState(item.data.day);
  const bool isSigned = item.state == SignInState::Signed;
  item.trans->Find("bg1")->SetActive(isSigned);
  item.trans->Find("gouImg")->SetActive(isSigned);
  item.trans->Find("bg2")->SetActive(item.state == SignInState::CanSign);
  for (const Ref<Node>& shown : {item.icon, item.icon2, item.numText, item.numText2}) {
    if (shown) shown->SetActive(item.state != SignInState::CanNotSign);
  }
  if (item.state == SignInState::CanNotSign) {
    item.bg3->GetNode().SetActive(true);
    item.questionImg->GetNode().SetActive(true);
  } else if (isSigned) {
    item.bg3->GetNode().SetActive(false);
    item.questionImg->GetNode().SetActive(false);
    Tint(item.icon, kSignedAlpha);
    Tint(item.icon2, kSignedAlpha);
  } else {
    ShowReward(item);
    // OnShow builds the milestones after the days, and the trail's landing goes through them, so
    // the trail starts from a timer. The start position is read when that fires, not now.
    AddTimer(kBeforeMilestonesSeconds, [this, from = item.trans] { FlyToSliders(from->Position()); });
  }
}

// Fades the covers out while the icons wait at scale 0, so that they appear only with the pop.
void SignView::ShowReward(SignItem& item) {
  for (const Ref<Image>& cover : {item.bg3, item.questionImg}) {
    cover->GetNode().SetActive(true);
    Tween::Fade(cover, 0, kRevealFadeSeconds);
  }
  for (const Ref<Node>& icon : {item.icon, item.icon2}) {
    if (icon) icon->SetLocalScale(Vec3(0));
  }
  // Kept in the item so that OnClose can cancel it.
  item.timer = AddTimer(kRevealDelaySeconds, [this, &item] {
    for (const Ref<Node>& icon : {item.icon, item.icon2}) {
      if (!icon) continue;
      // Each icon grows past its final size and settles: from 0 to 0.7, then back to 0.45, in 0.15
      // seconds each.
      Tween::Sequence(*icon)
          .Append(Tween::Scale(icon, kPopScale, kPopSeconds))
          .Append(Tween::Scale(icon, kIconScale, kPopSeconds));
      EffectManager::Instance().Play2DEffect("effect_GiftBox_pop", icon, UILayer::Popup, 0, 1);
    }
  });
}

void SignView::BuildAwardItem(const Ref<Node>& trans, const SignData& data, int index) {
  auto& item = *signAwardItems_.emplace_back(std::make_unique<SignAwardItem>());
  item.trans = trans;
  item.data = data;
  item.index = index;
  item.circle = trans->Find("circle");
  trans->Find<Text>("circleNum/numText")->SetText(data.day);
  // Counts one day less than GetSignAwardState does, so the circle of a milestone that today
  // reaches is left to GetSignAwardItem.
  item.circle->SetActive(SignManager::Instance().GetSignAwardLastDayState(data.day) == SignInAwardState::Awarded);
  trans->Get<Button>()->OnClick(*this, [this, &item] {
    AudioManager::Instance().PlayAudio("sound_click", false, false);
    // The state is CanGet until GetSignAwardItem has first run, so before then a click makes its
    // sound but opens no tip.
    if (item.state != SignInAwardState::CanNotGet) return;
    const float height = FindDeep("RewardPivotPosObj")->Position().y;
    ShowAwardObject(item.data, item.trans->Position().x, height, item.index, kAwardTipOffset);
  });
}

// Tries to claim one milestone and shows what it gave. On the first call the state is still its
// default, CanGet, so the result of GetSignAward decides whether the milestone is really due.
void SignView::GetSignAwardItem(SignAwardItem& item) {
  const int day = item.data.day;
  std::vector<RewardObject> rewards;
  for (const RewardObject& reward : item.data.items) {
    if (reward.id > 0) rewards.push_back(reward);
  }
  // The items are added through this callback, which lets the manager tie the grant to its mark of
  // the claim; the box below only shows them.
  const auto grant = [&rewards] { ItemManager::Instance().AddItemCounts(rewards, ItemChangeReason::None); };
  if (item.state == SignInAwardState::CanGet && SignManager::Instance().GetSignAward(day, grant)) {
    // If the box does not open, the rewards are granted all the same and only their display is
    // lost.
    const Ref<GiftBoxOpenView> box = UIManager::Instance().ShowWindow<GiftBoxOpenView>("GiftBoxOpenView");
    if (box) box->SetGiftBoxImg(item.trans->Find<Image>("originImg")->GetSprite());
    for (const RewardObject& reward : rewards) {
      if (box) box->ShowGiftOpenRewardItems(reward.id, reward.count);
    }
  }
  // Read back from the manager: a milestone not yet reached becomes CanNotGet, which lets its tip
  // open, and an awarded one is not tried again.
  item.state = SignManager::Instance().GetSignAwardState(day);
  item.circle->SetActive(item.state == SignInAwardState::Awarded);
}

void SignView::FlyToSliders(Vec3 from) {
  GlobalFunction::ShowItemFlyAnimation(kTrailOnly, from, FindDeep("SliderTop")->Position(), kMarkerScale, *this,
                                       [this] { ClaimMilestones(); });
}

void SignView::ClaimMilestones() {
  UpdateSlider();
  for (const auto& item : signAwardItems_) GetSignAwardItem(*item);
  raycastMaskObj_->SetActive(false);
}

void SignView::UpdateSlider() {
  const auto& sign = SignManager::Instance();
  // Today counts before it is signed: with signInTime at 11 and today unsigned the value is 12 /
  // 30 = 0.4. Without the casts the integer division would give 0 until day 30.
  slider_->SetValue(static_cast<float>(sign.GetCanSignDay()) / static_cast<float>(sign.maxAwardDay));
}

void SignView::UpdateAdBtn() {
  FindDeep("doubleBtn")->SetActive(SDKBridge::Instance().HasVideoAD(AdPage::kCheckinDouble));
}

void SignView::ShowDayTip(const SignItem& item) {
  static constexpr std::array<std::string_view, 3> kRows = {"Item1PivotPosObj", "Item2PivotPosObj", "Item3PivotPosObj"};
  // Three days lie in a row: index 4 is row 1, column 1. Index 6 is row 2, where the remainder
  // would give column 0; the seventh day stands alone there and takes the middle column.
  const int row = item.index / kColumns;
  const int column = row < 2 ? item.index % kColumns : 1;
  const float height = FindDeep(kRows[static_cast<std::size_t>(row)])->Position().y;
  ShowAwardObject(item.data, item.trans->Position().x, height, column, kDayTipOffset);
}

void SignView::ShowAwardObject(const SignData& data, float xPos, float yPos, int index, float offset) {
  const Vec3 at = awardObject_->Position();
  awardObject_->SetPosition({xPos, yPos, at.z});
  const Ref<Node> bubble = awardObject_->Find("bg");
  // Shifts the bubble against the item's column: 120, 0 and -120 for the days, and 96, 0, -96 and
  // -192 for the four milestones.
  bubble->SetLocalPosition({offset - static_cast<float>(index) * offset, kTipHeight, 0});
  // Has to follow the placing, since it corrects the position just set.
  Layout::KeepWithinSides(*bubble, *FindDeep("panel"), kTipInset);
  awardObject_->SetActive(true);
  tipBtn_->SetActive(true);
  for (int slot = 0; slot < kTipSlots; ++slot) {
    const Ref<Node> holder = awardObject_->Find(fmt::format("bg/content/item{}", slot + 1));
    const RewardObject& reward = data.items[static_cast<std::size_t>(slot)];
    holder->SetActive(reward.id != 0);
    if (reward.id != 0) ShowItem(holder->Find("icon"), holder->Find("numText"), reward.id, reward.count);
  }
  // Today counts as reached even while unsigned: for a milestone on day 7 with two days signed
  // before today, 7 - 3 gives 4 more days.
  FindDeep<Text>("awardTipText")
      ->SetText(fmt::format("<color=#8b5646>Play again<size=32><color=#e21466>{}</color></size> more days to get the "
                            "prize!</color>",
                            data.day - SignManager::Instance().GetCanSignDay()));
}

void SignView::HideTip() {
  awardObject_->SetActive(false);
  tipBtn_->SetActive(false);
}

// The view must outlive Close(), since the code after it still reads the day items. A refusal, as
// when the video has already signed the day, ends without flights.
void SignView::SignInBy(bool isTipRefusal) {
  // The flights start from where the icons are now, and land after the window has gone.
  Close();
  if (!SignManager::Instance().SignIn(SignManager::kNextDay, multiple_)) {
    if (isTipRefusal) GlobalFunction::ShowTip(kSignedTip, 0);
    return;
  }
  FlyToday();
  UpdateCountersLater(kCountersAfterSeconds);
}

void SignView::OnSDKAdReward(const std::string& page) {
  if (page != AdPage::kCheckinDouble) return;
  UpdateAdBtn();
  // A repeated reward event ends here silently; SignIn would otherwise be asked again and its
  // refusal shown as a tip.
  if (isClickSure_) return;
  // The doubling is one sign-in with a larger multiplier, not two sign-ins: with multiple_ at 1 it
  // passes 2.
  if (!SignManager::Instance().SignIn(SignManager::kNextDay, 2 * multiple_)) {
    return GlobalFunction::ShowTip(kSignedTip, 0);
  }
  isClickSure_ = true;
  FlyToday();
  // A second flight of the same icons stands for the doubled count, and its first landing closes
  // the window. The callback checks the window first because it may be gone by then.
  AddTimer(kSecondFlightSeconds, [this] {
    FlyToday([window = Ref<SignView>(this)] {
      if (window) window->Close();
    });
    UpdateCountersLater(kCountersAfterSeconds);
  });
}

void SignView::FlyToday(std::function<void()> onFirstLanded) const {
  for (const auto& item : signItemList_) {
    if (item->state != SignInState::CanSign) continue;
    const int first = item->data.items[0].id;
    GlobalFunction::ShowItemFlyAnimation(first, Util::GetUIItemPosition(*item->icon), kFlyScale, Owner::Run(),
                                         std::move(onFirstLanded));
    // A moved-from std::function has unspecified content, so it is emptied explicitly; no later
    // flight then gets the callback.
    onFirstLanded = {};
    if (const int second = item->data.items[1].id; second != 0) {
      GlobalFunction::ShowItemFlyAnimation(second, Util::GetUIItemPosition(*item->icon2), kFlyScale);
    }
  }
}

// The ids are collected now and captured by copy, because the delayed task runs under Owner::Run()
// and may come after the window has gone. It must not touch the view.
void SignView::UpdateCountersLater(float seconds) const {
  std::vector<int> items;
  for (const auto& item : signItemList_) {
    if (item->state != SignInState::CanSign) continue;
    items.push_back(item->data.items[0].id);
    if (item->data.items[1].id != 0) items.push_back(item->data.items[1].id);
  }
  After(Owner::Run(), seconds, [items] {
    for (const int id : items) ItemManager::Instance().updateViewChange(id);
  });
}

}  // namespace Zorvik::UI

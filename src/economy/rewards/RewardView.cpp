/*
 * Grants bundles of rewards and presents them one after another. Grant stores the items at once,
 * then shows the bundle or queues it behind the one on screen; a filled rewardObjectList_ marks
 * the window as busy. A tap opens the box, the next one flies the icons, and the first landing
 * moves on to the next bundle or closes the window. Callers set the reason before ShowGiftBox and
 * the automatic tap after it, since each applies to the bundle nearest in that order.
 */
#include "economy/rewards/RewardView.h"

#include <memory>

#include "core/app/GameDriver.h"
#include "core/app/SceneLoader.h"
#include "core/audio/Sounds.h"
#include "core/config/ShopRecords.h"
#include "core/resource/RTemplate.h"
#include "core/util/GameUtils.h"
#include "core/util/Util.h"
#include "economy/items/Item.h"
#include "economy/items/ItemManager.h"
#include "economy/rewards/ItemFlyView.h"
#include "engine/animation/skeleton/SkeletonGraphic.h"
#include "engine/tween/Tween.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "level/EliminateManager.h"
#include "level/GoEliminateOriginType.h"
#include "match3/props/effects/EffectManager.h"
#include "ui/hall/TopPanel.h"
#include "ui/window/UIManager.h"

namespace Zorvik::UI {
namespace {

const RegisterComponent<RewardView> kRegistration("RewardView");

constexpr float kItemSizeX = 224;
constexpr float kItemSizeY = 304;
constexpr int kRowLength = 4;
constexpr float kSpreadTime = 0.5f;
constexpr float kAutoClickDelay = 2;
constexpr float kClickLockTime = 3;
constexpr float kFlyScale = 0.21f;
constexpr std::string_view kBoxEnter = "act_enter";
constexpr std::string_view kBoxJump = "act_jump";
constexpr std::string_view kBoxExit = "act_exit";
constexpr std::string_view kBoxPop = "effect_GiftBox_pop";
constexpr float kBoxPopSeconds = 1;
constexpr std::string_view kFireworks = "effect_fireworks";
constexpr Vec3 kFireworksPos{0, -300, 0};
constexpr int kEffectOrder = 5;

// Slots with an id below 1 count as empty and are left out; the others keep their order.
std::vector<RewardObject> Filled(std::span<const RewardObject> slots) {
  std::vector<RewardObject> rewards;
  for (const RewardObject& slot : slots) {
    if (slot.id >= 1) rewards.push_back(slot);
  }
  return rewards;
}

bool IsInHall() {
  return SceneLoader::Instance().CurrentSceneType() == SceneType::HallScene;
}

void AnnounceCounts(const std::vector<RewardObject>& rewards) {
  for (const RewardObject& reward : rewards) ItemManager::Instance().updateViewChange(reward.id);
}

}  // namespace

Vec3 RewardView::CellTarget(int index, int rowSize, int row, int rows) {
  // Centres the grid on the origin. A full row of four has x at -336, -112, 112 and 336; two rows
  // have y at -152 and 152; a single cell sits at 0, 0.
  return {kItemSizeX * static_cast<float>(index) - kItemSizeX * static_cast<float>(rowSize - 1) / 2,
          kItemSizeY * static_cast<float>(row) - kItemSizeY * static_cast<float>(rows - 1) / 2, 0};
}

void RewardView::Init() {
  UiType.uiLayer = UILayer::Guide;
  rewardBtn_ = FindDeep("rewardBtn");
  itemTemlate_ = FindDeep("itemTemlate");
  rewardContent_ = FindDeep("rewardContent");
  topObject_ = FindDeep("topObject");
  currentLevelText_ = FindDeep<Text>("currentLevelText");
  diamondPoint_ = FindDeep("diamondPoint");
  ticketPoint_ = FindDeep("ticketPoint");
  elimatePoint_ = FindDeep("elimatePoint");
  giftSkeleton_ = FindDeep<SkeletonGraphic>("giftSkeleton");
  itemTemlate_->SetActive(false);
  rewardContent_->SetActive(false);
  giftSkeleton_->GetNode().SetActive(false);
  BindSilentButton("rewardBtn", [this] { OnRewardClick(); });
}

void RewardView::OnShow() {
  currentLevelText_->SetText(EliminateManager::Instance().Prepare2Level());
  // The bar is added only while the holder has no child, so showing the window again does not
  // stack a second one.
  if (!topObject_->ChildCount()) {
    if (const Ref<Node> bar = RTemplate::Instance().Instantiate(TEMPLATETYPE::UI, "TopPanel", topObject_)) {
      bar->Get<TopPanel>()->Init();
    }
  }
}

void RewardView::ShowGiftBox(const GoodData& good, bool isRightNow, ItemChangeReason reason) {
  Grant(Filled(good.rewards), isRightNow, reason);
}

void RewardView::ShowGiftBox(const OrderedMap<int, int>& rewards, bool isRightNow, ItemChangeReason reason) {
  std::vector<RewardObject> lines;
  for (const auto& [id, count] : rewards) lines.push_back({.id = id, .count = count});
  Grant(Filled(lines), isRightNow, reason);
}

void RewardView::ShowGiftBox(int giftId, bool isRightNow, ItemChangeReason reason) {
  Grant(Filled(GameUtils::GetGiftRewards(giftId)), isRightNow, reason);
}

// A bundle that waits its turn is tapped by itself once it is shown.
void RewardView::SetAutoClick(bool isClick) {
  // The setting belongs to the bundle granted last. If that one is queued, only its flag is
  // stored, because a timer started now would tap the bundle on screen instead.
  if (isLastBundleWaiting_) {
    waitingBundles_.back().isAutoClick = isClick;
    return;
  }
  isAutoClick_ = isClick;
  // Acts exactly like a tap. On a box opened at once the cells are in place after 0.5 s, so the
  // tap at 2 s flies them; on a box still closed it only opens it.
  if (isClick) AddTimer(kAutoClickDelay, [this] { OnRewardClick(); });
}

// Each bundle keeps its own reason: the one given before its `ShowGiftBox`.
void RewardView::SetShowReason(ShowRewardViewReason reason) {
  nextReason_ = reason;
  // With a bundle on show, its own reason stays and the new one waits in nextReason_ for the
  // coming Grant.
  if (rewardObjectList_.empty()) mShowReason_ = reason;
}

// The counts are stored and saved now; the counters hear of them when the icons land.
void RewardView::Grant(std::vector<RewardObject> rewards, bool isRightNow, ItemChangeReason reason) {
  // In one write, so that a kill grants the whole bundle or none of it.
  if (!rewards.empty()) ItemManager::Instance().AddItemCounts(rewards, reason, false);
  // The reason is reset as it is taken, so a bundle granted without one gets None and not its
  // predecessor's. The rewards are moved only here, after the grant above has read them.
  Bundle bundle{std::move(rewards), std::exchange(nextReason_, ShowRewardViewReason::None)};
  // An empty bundle is never queued; when another is on show, the return below ends its handling.
  isLastBundleWaiting_ = !rewardObjectList_.empty() && !bundle.rewards.empty();
  if (isLastBundleWaiting_) waitingBundles_.push_back(std::move(bundle));
  if (!rewardObjectList_.empty()) return;
  mShowReason_ = bundle.reason;
  // Nothing to show, but OnClose still publishes and follows the reason set just above, so an
  // empty gift does not stop the game from going on.
  if (bundle.rewards.empty()) return Close();
  Present(std::move(bundle), isRightNow);
}

void RewardView::Present(Bundle bundle, bool isRightNow) {
  rewardObjectList_ = std::move(bundle.rewards);
  mShowReason_ = bundle.reason;
  isAutoClick_ = false;
  // One window presents several bundles, and a leftover isFlying_ would make it ignore every tap.
  // The reset must come before the box is opened below, which sets isShowReward_ again.
  isShowReward_ = isBtnClick_ = isCanClose_ = isFlying_ = false;
  CreateRewards();
  isRightNow ? ShowGiftBoxExitAnimation() : ShowBoxEntry();
}

void RewardView::CreateRewards() {
  // Cells of the previous bundle are still children of rewardContent_ and would otherwise show
  // beside the new ones.
  for (const auto& [reward, cell] : rewardList_) cell->Destroy();
  rewardList_.clear();
  for (const RewardObject& reward : rewardObjectList_) {
    const Ref<Node> cell = itemTemlate_->Clone(rewardContent_);
    cell->SetActive(true);
    Util::SetItemIcon(reward.id, *cell->FindDeep<Image>("icon"));
    cell->FindDeep<Text>("numText")->SetText(GameUtils::GetItemNumDesc(reward.id, reward.count));
    cell->SetLocalPosition(Vec3(0));
    // Every cell starts in the centre at no size; opening the box spreads and grows it.
    cell->SetLocalScale(0);
    rewardList_.emplace_back(reward, cell);
  }
  rewardContent_->SetActive(false);
}

void RewardView::ShowBoxEntry() {
  giftSkeleton_->GetNode().SetActive(true);
  giftSkeleton_->Play(kBoxEnter, *this, [box = giftSkeleton_] {
    if (box) box->Play(kBoxJump, true);
  });
  rewardBtn_->SetActive(true);
}

// A box opened at once has not dropped in: it shows only to throw off its lid.
void RewardView::ShowGiftBoxExitAnimation() {
  // Set first, so that the next tap goes on to the flight and does not open the box again.
  isShowReward_ = true;
  if (giftSkeleton_) {
    Node& box = giftSkeleton_->GetNode();
    box.SetActive(true);
    giftSkeleton_->Play(kBoxExit);
    const Ref<Node> pop =
        EffectManager::Instance().Play2DEffect(kBoxPop, Ref<Node>(&box), UiType.uiLayer, kEffectOrder, 1);
    // The timer holds the two nodes and not the window, and checks each, as either may be gone a
    // second later.
    AddTimer(kBoxPopSeconds, [box = Ref<Node>(&box), pop] {
      if (pop) pop->Destroy();
      if (box) box->SetActive(false);
    });
  }
  PlaySound("sound_effect_firework");
  if (const Ref<Node> burst =
          EffectManager::Instance().Play2DEffect(kFireworks, Ref<Node>(&GetNode()), UiType.uiLayer, kEffectOrder, 1)) {
    burst->SetLocalPosition(kFireworksPos);
  }
  rewardContent_->SetActive(true);
  std::vector<int> rowSizes;
  for (std::size_t i = 0; i < rewardList_.size(); i += kRowLength) {
    // Six rewards give rows of 4 and 2. The short row is centred by its own size: the sixth cell
    // has index 1 in row 1 and lands at x 112, y 152.
    rowSizes.push_back(static_cast<int>(std::min<std::size_t>(kRowLength, rewardList_.size() - i)));
  }
  const int rowCount = static_cast<int>(rowSizes.size());
  for (std::size_t i = 0; i < rewardList_.size(); ++i) {
    const int row = static_cast<int>(i) / kRowLength;
    const Vec3 target = CellTarget(static_cast<int>(i) % kRowLength, rowSizes[row], row, rowCount);
    const Ref<Node>& cell = rewardList_[i].second;
    Tween::MoveLocal(cell, target, kSpreadTime);
    Tween::Scale(cell, 1, kSpreadTime);
  }
  // Taps count only from here on. The flight starts from where each cell stands, so an earlier one
  // would leave from the middle of the spread.
  AddTimer(kSpreadTime, [this] { isCanClose_ = true; });
}

void RewardView::OnRewardClick() {
  if (!isShowReward_) return ShowGiftBoxExitAnimation();
  // isBtnClick_ wears off after its timer, but isFlying_ stays set until the next bundle is
  // presented, so one bundle flies only once.
  if (!isCanClose_ || isBtnClick_ || isFlying_) return;
  isBtnClick_ = true;
  AddTimer(kClickLockTime, [this] { isBtnClick_ = false; });
  FlyRewards();
}

Vec3 RewardView::FlightTarget(int itemId) const {
  if (itemId == ToInt(Item::Diamond)) return Util::GetUIItemPosition(*diamondPoint_);
  if (itemId == ToInt(Item::Ticket)) return Util::GetUIItemPosition(*ticketPoint_);
  // Every item other than diamonds and tickets shares this point.
  return Util::GetUIItemPosition(*elimatePoint_);
}

// The landings belong to the run: the window may be gone by the time the icons arrive.
void RewardView::FlyRewards() {
  // Tells OnClose that the landings will update the counters of this bundle, so that it does not
  // announce them itself.
  isFlying_ = true;
  // One flag shared by all icons of the bundle: with three icons, each updates its own counter,
  // but only the first to land calls OnRewardsLanded.
  auto isFirstLanding = std::make_shared<bool>(true);
  const bool isInHall = IsInHall();
  for (const auto& [reward, cell] : rewardList_) {
    const Vec3 start = Util::GetUIItemPosition(*cell);
    // The hall has counters of its own to fly to; elsewhere the points inside this window serve.
    const Vec3 target = isInHall ? ItemFlyView::CounterPosition(reward.id) : FlightTarget(reward.id);
    GlobalFunction::ShowItemFlyAnimation(reward.id, start, target, kFlyScale, Owner::Run(),
                                         [id = reward.id, isFirstLanding, view = Ref<RewardView>(this)] {
                                           // Comes before the check of the view, so the counter is
                                           // updated even when the window is gone.
                                           ItemManager::Instance().updateViewChange(id);
                                           if (!std::exchange(*isFirstLanding, false) || !view) return;
                                           view->OnRewardsLanded();
                                         });
    cell->SetActive(false);
  }
}

// The next bundle takes the place before the finished one's followers hear of it, so that what they give waits too.
void RewardView::OnRewardsLanded() {
  if (waitingBundles_.empty()) return Close();
  // Kept aside because Present overwrites mShowReason_ with that of the next bundle.
  const ShowRewardViewReason finished = mShowReason_;
  Bundle next = std::move(waitingBundles_.front());
  waitingBundles_.pop_front();
  // Read before the bundle is moved into Present.
  const bool isAutoClick = next.isAutoClick;
  Present(std::move(next), true);
  // Cleared before SetAutoClick, which would otherwise write to the queue and leave the bundle now
  // on show without its timer; if the queue has just run empty, back() would be undefined.
  isLastBundleWaiting_ = false;
  SetAutoClick(isAutoClick);
  AnnounceFinished(finished);
  FollowUp(finished);
}

void RewardView::OnClose() {
  // Whatever did not fly is stored already; its counters are told now.
  if (!isFlying_) AnnounceCounts(rewardObjectList_);
  // Bundles that never got their turn were stored by Grant, so only their counters are left to
  // tell.
  for (const Bundle& bundle : std::exchange(waitingBundles_, {})) AnnounceCounts(bundle.rewards);
  AnnounceFinished(mShowReason_);
  BaseWindow::OnClose();
  // Runs after the base class has closed the window, since it may open another one or start a
  // level.
  FollowUp(mShowReason_);
}

void RewardView::AnnounceFinished(ShowRewardViewReason reason) {
  // Sent for each bundle that finishes, so listeners can also receive it while the window stays
  // open for the next one.
  Bus::Publish(ConstDefine::Event_OnRewardViewClosed, ToInt(reason));
}

void RewardView::FollowUp(ShowRewardViewReason reason) {
  // The two ad reasons take the same steps as AdPopBoxView::CloseAndContinue does when no video
  // was watched, so a change to one belongs in the other as well.
  switch (reason) {
    case ShowRewardViewReason::AdPopBox_MathcFail:
      GameDriver::Instance().GotoGame(GoEliminateOriginType::None);
      UIManager::Instance().SendWndMsg("UIStart", UIMsgType::UIStart_LevelEndHandle, false);
      PlaySound("sound_match_fail");
      break;
    case ShowRewardViewReason::AdPopBox_MatchScucc: UIManager::Instance().ShowWindow("UIReward"); break;
    default: break;
  }
}

}  // namespace Zorvik::UI

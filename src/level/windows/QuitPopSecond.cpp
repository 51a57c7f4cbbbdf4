/*
 * Runs a row of offers from its own bus subscriptions: a level gift, promotion icons and a
 * rewarded video. Awake finds the nodes, OnEnable subscribes and fills the row, and OnDisable
 * drops the subscriptions and hides the borrowed diamond counter. Init comes from the owning
 * window after the component exists, so coinTrans_ may still be empty and its users test it. The
 * handlers that rebuild entries or show them again end in SortItemOrder, because new nodes would
 * otherwise break the row's order.
 */
#include "level/windows/QuitPopSecond.h"

#include "bridge/SDKBridge.h"
#include "bridge/attribution/AdjustDotManager.h"
#include "core/ConstDefine.h"
#include "core/audio/Sounds.h"
#include "core/resource/RTemplate.h"
#include "core/util/GlobalFunction.h"
#include "economy/items/ItemChangeReason.h"
#include "economy/items/ItemManager.h"
#include "engine/platform/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/controls/Button.h"
#include "level/EliminateManager.h"
#include "level/hud/UILevelPanel.h"
#include "match3/board/MatchGlobalConfig.h"
#include "ui/window/UIManager.h"

namespace Zorvik::UI {
namespace {

const RegisterComponent<QuitPopSecond> kRegistration("QuitPopSecond");

constexpr std::string_view kVideoPage = "video_homepage_box";
constexpr float kEnterFromX = 1500;
constexpr float kFlyScale = 0.21f;

}  // namespace

void QuitPopSecond::Awake() {
  adBtn_ = FindDeep<Button>("AdBtn");
  rewardIcon_ = FindDeep("RewardIcon");
  levelGiftBtn_ = FindDeep("LevelGiftBtn");
  activityItemTemplateTrans_ = FindDeep("ActivityItemTemplateTrans");
  horzontalGroup_ = FindDeep("HorzontalGroup");
}

void QuitPopSecond::OnEnable() {
  Bus::Subscribe(events_, ConstDefine::Event_SDK_AdClose, [this](const std::string& page) {
    if (page != kVideoPage) return;
    ShowAdVideoBtn(HasAdVideoBtn());
    SortItemOrder();
  });
  Bus::Subscribe(events_, ConstDefine::Event_SDK_AdReward, [this](const std::string& page) { OnSDKAdReward(page); });
  Bus::Subscribe(events_, ConstDefine::Event_PayCallbackReward,
                 [this](const std::string& productId) { OnPayCallBack(productId); });
  Bus::Subscribe(events_, ConstDefine::Event_ShowShopView, [this](bool show) { OnShowShopView(show); });
  adBtn_->clicked.Set(*this, [] {
    PlaySound("sound_click");
    SDKBridge::Instance().ShowVideoAD(kVideoPage);
    AdjustDotManager::Instance().TrackEvent(AdjustDotType::video_home_gift_click);
  });
  Refresh();
}

void QuitPopSecond::OnDisable() {
  events_.Reset();
  GiveBackCoin();
}

// Hides the node but keeps the reference, so a second call, such as OnDisable after the owning
// window has already called it, changes nothing more, and GetCoinPos still answers.
void QuitPopSecond::GiveBackCoin() {
  if (coinTrans_) coinTrans_->SetActive(false);
}

void QuitPopSecond::Init(const Ref<Node>& closeTrans) {
  if (const auto panel = UIManager::Instance().FindWindow<UILevelPanel>("UILevelPanel")) {
    coinTrans_ = panel->CoinTrans();
    coinTrans_->SetActive(true);
  }
  if (!closeTrans) return;
  // The tilt goes either way: a draw of 0 makes it negative, so an angle of 15 becomes a turn to
  // -15 about z.
  const float direction = Random::Range(0, 2) == 0 ? -1.0f : 1.0f;
  const float angle = Random::Range(10.0f, 20.0f);
  const float seconds = Random::Range(0.35f, 0.55f);
  Tween::Rotate(closeTrans, {0, 0, direction * angle}, seconds)
      .SetEase(Tuning().shakeRotateClickObstacle)
      .OnComplete(*closeTrans, [closeTrans] {
        // The node ends upright wherever the ease curve leaves it.
        closeTrans->SetLocalRotation({0, 0, 0});
      });
}

void QuitPopSecond::PlayEnterAnim(float duration, std::function<void()> onCompleted) {
  GetNode().SetLocalPosition(Vec3{kEnterFromX, 0, 0});
  Tween::MoveLocal(GetNode(), {0, 0, 0}, duration).OnComplete(*this, [onCompleted = std::move(onCompleted)] {
    if (onCompleted) onCompleted();
  });
}

Vec3 QuitPopSecond::GetCoinPos() const {
  return coinTrans_ ? coinTrans_->Position() : Vec3{};
}

void QuitPopSecond::Refresh() {
  ShowLevelGiftView(HasLevelGift());
  RefreshActivityItems();
  ShowAdVideoBtn(HasAdVideoBtn());
  SortItemOrder();
}

bool QuitPopSecond::HasLevelGift() {
  return EliminateManager::Instance().MaxLevel() > 1;
}

void QuitPopSecond::ShowLevelGiftView(bool show) {
  levelGiftBtn_->SetActive(show);
  // The widget is built on the first show and kept, so later calls only switch the button's node.
  if (show && !levelGiftWidget_) {
    levelGiftWidget_ = RTemplate::Instance().Instantiate(TEMPLATETYPE::UI, "LevelGiftWidget",
                                                         levelGiftBtn_->FindDeep("levelGiftTrans"));
  }
}

void QuitPopSecond::RefreshActivityItems() {
  // Purchases and the shop's closing call this again; without clearing first, the old icons would
  // stand beside the new ones.
  DestroyActivityItems();
  for (const PromotionData& gift : ActivityItem::GetHallGifts()) {
    mActivityItemLst_.push_back(std::make_unique<ActivityItem>(activityItemTemplateTrans_, horzontalGroup_, gift));
  }
}

void QuitPopSecond::DestroyActivityItems() {
  // DestoryItem needs the objects alive, so it runs before clear() frees them.
  for (const auto& item : mActivityItemLst_) item->DestoryItem();
  mActivityItemLst_.clear();
}

// Each call moves a node to the end, so the order of calls is the final order: with promotions A
// and B the row ends as gift, A, B, video.
void QuitPopSecond::SortItemOrder() {
  levelGiftBtn_->SetAsLastSibling();
  for (const auto& item : mActivityItemLst_) item->Trans()->SetAsLastSibling();
  adBtn_->GetNode().Parent()->SetAsLastSibling();
}

// Asking has a side effect: each yes also tracks an event, so call it only when the answer decides
// what is shown.
bool QuitPopSecond::HasAdVideoBtn() {
  if (!SDKBridge::Instance().HasVideoAD(kVideoPage)) return false;
  AdjustDotManager::Instance().TrackEvent(AdjustDotType::video_home_gift_imp);
  return true;
}

void QuitPopSecond::ShowAdVideoBtn(bool show) {
  adBtn_->GetNode().Parent()->SetActive(show);
  rewardIcon_->SetActive(show);
}

void QuitPopSecond::OnSDKAdReward(const std::string& page) {
  if (page != kVideoPage) return;
  ShowAdVideoBtn(false);
  // The diamond is saved with the answer, so that a kill or a closed window while it flies keeps it; the counter
  // hears of it when it lands.
  ItemManager::Instance().AddItemCount(ToInt(Item::Diamond), 1, ItemChangeReason::None, false, false);
  // The flight belongs to the run and can outlast this component, so the callback updates the
  // counter first and touches the row only while self still refers to something.
  const Ref<QuitPopSecond> self = *this;
  GlobalFunction::ShowItemFlyAnimation(ToInt(Item::Diamond), adBtn_->GetNode().Position(), kFlyScale, Owner::Run(),
                                       [self] {
                                         ItemManager::Instance().updateViewChange(ToInt(Item::Diamond));
                                         if (!self) return;
                                         self->ShowAdVideoBtn(self->HasAdVideoBtn());
                                         self->SortItemOrder();
                                       });
}

// The purchase receiver grants the good and answers a failure. The promotion manager has booked the gift by now, so
// building the icons again lets the bought one go.
void QuitPopSecond::OnPayCallBack(const std::string& productId) {
  if (productId == SDKBridge::kFailedPurchase) return;
  RefreshActivityItems();
  SortItemOrder();
}

// While the shop is open the counter and the gift button are hidden; on closing, HasLevelGift is
// asked again so that a player without the gift does not get the button.
void QuitPopSecond::OnShowShopView(bool show) {
  if (coinTrans_) coinTrans_->SetActive(!show);
  levelGiftBtn_->SetActive(!show && HasLevelGift());
  if (show) return;
  // The shop's banner has handed the promotions back, which drops every icon's countdown.
  RefreshActivityItems();
  SortItemOrder();
}

}  // namespace Zorvik::UI

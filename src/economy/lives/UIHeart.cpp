/*
 * Drives the lives window: it shows the heart count, the countdowns and one of three panels, and
 * offers a game, a diamond refill or a video. HeartManager holds the real numbers, while the
 * window keeps the last count and state that it showed. Init looks up the nodes that OnShow and
 * the event handlers write to, so it has to run first. OnShow subscribes to the heart events and
 * then fills the labels from HeartManager; after that the events keep them current. A refill or a
 * rewarded video goes to HeartManager and does not touch the labels directly.
 */
#include "economy/lives/UIHeart.h"

#include <algorithm>

#include "bridge/SDKBridge.h"
#include "bridge/attribution/AdjustDotManager.h"
#include "core/TextEnum.h"
#include "core/app/GameDriver.h"
#include "core/app/SceneLoader.h"
#include "core/timer/TimerManager.h"
#include "core/util/GameUtils.h"
#include "economy/items/Item.h"
#include "economy/items/ItemChangeReason.h"
#include "economy/items/ItemManager.h"
#include "engine/ui/text/Text.h"
#include "level/EliminateManager.h"
#include "level/GoEliminateOriginType.h"
#include "match3/props/effects/EffectManager.h"

namespace Zorvik::UI {
namespace {

const RegisterComponent<UIHeart> kRegistration("UIHeart");

constexpr float kCountSeconds = 0.2f;
constexpr std::string_view kGainEffect = "effect_circle";
constexpr float kGainEffectScale = 200;

// Makes the level that the hall shows the one to play next. Play needs this before GotoGame, and
// closing the window outside a level does it too.
void PrepareHallLevel() {
  EliminateManager& levels = EliminateManager::Instance();
  levels.SetPrepare2Level(levels.GetHallShowLevel());
}

bool IsInLevel() {
  return SceneLoader::Instance().CurrentSceneType() == SceneType::LevelScene;
}

}  // namespace

void UIHeart::Init() {
  UiType = UIType::PopUp();
  HeartManager::Instance().OpenOrCloseTimer(true);
  titleTxt_ = FindDeep<Text>("TitleTxt");
  lifeNum_ = FindDeep<Text>("LifeNum");
  nextLifeNeedTime_ = FindDeep<Text>("NextLifeNeedTime");
  infiniteLifeTime_ = FindDeep<Text>("InfiniteLifeTime");
  heartObj_ = FindDeep("HeartObj");
  FindDeep<Text>("FullText")->SetText(TextEnum::UIHeart_Full_Text);
  FindDeep<Text>("NotFullText")->SetText(TextEnum::UIHeart_NotFull_Text);
  FindDeep<Text>("InfiniteText")->SetText(TextEnum::UIHeart_Infinite_Text);
  BindButton("PlayPuzzle_Full", [this] { Play(); });
  BindButton("PlayPuzzle_Infinite", [this] { Play(); });
  BindButton("FullLifeByDiamonds", [this] { Refill(); });
  BindButton("FullLifeByDiamonds2", [this] { Refill(); });
  BindButton("CloseBtn", [this] { OnClickClose(); });
  BindButton("BgClose", [this] { OnClickClose(); });
  BindButton("AdBtn", [this] { Video(); });
}

void UIHeart::OnShow() {
  AdjustDotManager::Instance().TrackEvent(AdjustDotType::func_window_life_imp);
  AddEvent(ConstDefine::Event_HeartNumUpdate, [this](int count) { ShowCount(count); });
  AddEvent(ConstDefine::Event_HeartStateUpdate, [this](HeartState state) {
    uiState_ = state;
    ShowState();
  });
  AddEvent(ConstDefine::Event_NextHeartNeedTimeChange,
           [this](int seconds) { nextLifeNeedTime_->SetText(TimerManager::Sec_2_HMS(std::max(seconds, 0))); });
  AddEvent(ConstDefine::Event_InfiniteTimeChange,
           [this](int seconds) { infiniteLifeTime_->SetText(TimerManager::Sec_2_HMS(std::max(seconds, 0))); });
  AddEvent(ConstDefine::Event_SDK_AdReward, [this](const std::string& page) {
    // The event names the page whose video was rewarded, so a video from another page must not add
    // a life here.
    if (page != kVideoPage) return;
    HeartManager::Instance().AddHeartNum(1);
    UpdateAdBtn();
  });
  AddEvent(ConstDefine::Event_SDK_AdClose, [this](const std::string&) { UpdateAdBtn(); });

  const HeartManager& hearts = HeartManager::Instance();
  nextLifeNeedTime_->SetText(TimerManager::Sec_2_HMS(std::max(hearts.GetNeedTime(), 0)));
  infiniteLifeTime_->SetText(TimerManager::Sec_2_HMS(std::max(hearts.GetInfiniteTime(), 0)));
  // The count and the state are set before ShowState, which counts from lastHeartNum_ and picks
  // the panel by uiState_.
  lastHeartNum_ = hearts.HeartNum();
  lifeNum_->SetText(lastHeartNum_);
  uiState_ = hearts.State();
  ShowState();
}

void UIHeart::ShowState() {
  ShowCount(HeartManager::Instance().HeartNum());
  // The count is refreshed in any state, but None matches no panel, so the panels stay as they
  // were.
  if (uiState_ == HeartState::None) return;
  const bool isInfinite = uiState_ == HeartState::Infinite;
  FindDeep("NoFullLife")->SetActive(uiState_ == HeartState::NoFull);
  FindDeep("FullLife")->SetActive(uiState_ == HeartState::Full);
  FindDeep("InfiniteLife")->SetActive(isInfinite);
  heartObj_->SetActive(!isInfinite);
  FindDeep("InfiniteHeartObj")->SetActive(isInfinite);
  titleTxt_->SetText(isInfinite ? "Unlimited Lives" : "Lives");
  UpdateAdBtn();
}

// With a video ready, AdBtn shows together with FullLifeByDiamonds; without one,
// FullLifeByDiamonds2 shows alone. Both refill buttons run Refill.
void UIHeart::UpdateAdBtn() {
  const bool hasVideo = SDKBridge::Instance().HasVideoAD(kVideoPage);
  FindDeep("AdBtn")->SetActive(hasVideo);
  FindDeep("FullLifeByDiamonds")->SetActive(hasVideo);
  FindDeep("FullLifeByDiamonds2")->SetActive(!hasVideo);
}

void UIHeart::ShowCount(int count) {
  // Worked out now and captured by value, since lastHeartNum_ is overwritten below and the
  // callback may run later. From 3 to 4 the effect may play; from 4 to 3 isLoss is true and it is
  // skipped.
  const bool isLoss = count < lastHeartNum_;
  mTweener_ = GameUtils::ContinueChangeTextNum(lifeNum_, lastHeartNum_, count, kCountSeconds, [this, isLoss] {
    if (isLoss || !heartObj_->IsActiveInHierarchy()) return;
    if (const Ref<Node> effect =
            EffectManager::Instance().Play2DEffect(kGainEffect, Ref<Node>(heartObj_->Parent()), UiType.uiLayer, 0, 1)) {
      effect->SetLocalScale(effect->LocalScale() * kGainEffectScale);
    }
  });
  lastHeartNum_ = count;
  // The price depends on the refill count in HeartManager, so it is written anew with each count
  // shown, on both refill buttons.
  const std::string price = std::to_string(RefillPrice());
  FindDeep<Text>("RefillPriceTxt")->SetText(price);
  FindDeep<Text>("RefillPriceTxt2")->SetText(price);
}

void UIHeart::Play() {
  PrepareHallLevel();
  GameDriver::Instance().GotoGame(GoEliminateOriginType::None);
}

void UIHeart::Refill() {
  AdjustDotManager::Instance().TrackEvent(AdjustDotType::func_window_life_refill_click);
  ItemManager::Instance().CheckAndBuy(
      Item::Diamond, RefillPrice(), HeartManager::Instance().NextRefillPurchase(),
      [](bool isCovered) {
        // The refill is granted only when the purchase reports that its price was covered.
        if (isCovered) HeartManager::Instance().AddBoughtRefill();
      },
      ItemChangeReason::AddHpFull, "");
}

void UIHeart::Video() {
  AdjustDotManager::Instance().TrackEvent(AdjustDotType::video_life_1_click);
  SDKBridge::Instance().ShowVideoAD(kVideoPage);
}

// Outside a level the window just closes. In a level, enough hearts lead into the game, and too
// few lead back to the previous scene, because the level can't be played without them.
void UIHeart::OnClickClose() {
  if (!IsInLevel()) {
    PrepareHallLevel();
  } else if (HeartManager::Instance().HeartEnough()) {
    Close();
    GameDriver::Instance().GotoGame(GoEliminateOriginType::None);
    return;
  } else {
    EliminateManager::Instance().ComeBackPreviousScene();
  }
  Close();
}

void UIHeart::OnClose() {
  // The tween's callback holds this window, so it is stopped before the base class closes it.
  mTweener_.Kill();
  BaseWindow::OnClose();
}

}  // namespace Zorvik::UI

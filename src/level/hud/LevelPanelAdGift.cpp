// The HUD's video gift: a box that jumps in beside the boosters, and a special piece for a watched video.

#include "bridge/SDKBridge.h"
#include "bridge/ads/AdManager.h"
#include "bridge/attribution/AdjustDotManager.h"
#include "bridge/tracking/EliminateDataTrack.h"
#include "core/audio/Sounds.h"
#include "engine/animation/skeleton/SkeletonGraphic.h"
#include "engine/ui/controls/Button.h"
#include "level/EliminateManager.h"
#include "level/flight/EliminatePropItem.h"
#include "level/hud/UILevelPanel.h"
#include "match3/board/Board.h"
#include "match3/board/Grid.h"
#include "match3/board/Managers.h"
#include "match3/props/PropCreator.h"
#include "match3/props/effects/EffectManager.h"
#include "match3/rules/matching/MatchManager.h"
#include "match3/rules/turn/LevelStateManager.h"
#include "progress/recorders/RecorderManager.h"

namespace Zorvik::UI {
namespace {

// Names the ad placement. Availability, showing and the reward check all use it, so they must
// agree.
constexpr std::string_view kPage = "video_match_gaming_box";
// The gift comes only once the player knows the boosters.
constexpr int kFirstGiftLevel = 10;
constexpr float kEnterDelay = 1.3f;
constexpr float kJumpGravity = 10;
constexpr float kJumpSeconds = 0.8f;
// Passed as the jump's ratio, not as a distance: it stretches the simulated time from 0.8 to 2.4,
// which makes the arc higher.
constexpr float kJumpHeight = 3;
constexpr std::string_view kGiftEffect = "effect_GiftBox2";
constexpr int kGiftOrder = 5;
constexpr float kGiftEffectScale = 100;
constexpr std::string_view kCreate = "act_create";
constexpr std::string_view kIdle = "act_idle";
constexpr std::string_view kBomb = "act_bomb";
constexpr float kExitSeconds = 2;
constexpr float kPieceLinger = 0.3f;

bool IsGaming() {
  return Managers::stateManager && Managers::stateManager->State == LevelState::Gaming;
}

// The reward belongs to the level: it lands even if the HUD has gone.
void ShowPropReward(Vec3 from) {
  // The steps run in order: choose a cell, lock it, fly the piece, then make the real piece and
  // unlock. Without a board there is nothing to reward.
  if (!Managers::board) return;
  const PropCreator creator(std::make_unique<CreateAdRewardPropStrategy>());
  const auto pos = creator.GetPos();
  // A board with no plain piece to give way gets nothing.
  if (!pos) return;
  const Ref<Grid> grid = Managers::board->GetGrid(*pos);
  if (!grid) return;
  // Holds the cell for the length of the flight; the landing callback below releases it.
  grid->SetLockType(LockReasonType::generate_cell);
  const CellType type = creator.GetPropType();
  EliminateDataTrack::Instance().TrackPropUse(EliminateDataTrack::CellType2DataTrackPropType(type, true));
  RecorderManager::Instance().ResetRecorder(RecorderType::No_make_tools_step_continuous);
  EliminateManager::Instance().PlayAudio(AudioType::sound_fly_item);
  // Shared because the callback needs the item after this function has returned.
  const auto item = std::make_shared<EliminatePropItem>(type);
  item->SetOrigin(from).SetDestination(*pos);
  // The tween's callback is tied to the level instead of the panel.
  item->Move(true, 1).OnComplete(Managers::Level(), [item, grid, type] {
    // The grid can go while the piece is in the air.
    if (!grid) return;
    // The piece is made while the cell is still locked, so the cell isn't released with its old
    // content.
    MatchManager::CreatePropCell(*grid, type, true);
    grid->SetLockType(LockReasonType::none);
    EffectManager::Instance().PlayEffect("effect_step_glow", grid->transform, Layer::Effect);
    // The flying copy stays a moment over the new piece, then is hidden.
    item->DelayHide(kPieceLinger);
  });
}

}  // namespace

// Both conditions must hold at the moment of the call; a gift refused here is not queued for
// later.
void UILevelPanel::OnShowAdGift() {
  if (IsGaming() && EliminateManager::Instance().Prepare2Level() >= kFirstGiftLevel) ShowAdBtn();
}

void UILevelPanel::ShowAdBtn() {
  // With no video ready, neither the button nor the impression event appears.
  if (!SDKBridge::Instance().HasVideoAD(kPage)) return;
  AdjustDotManager::Instance().TrackEvent(AdjustDotType::video_match_boost_imp);
  PlaySound(AudioType::sound_ui_show_gift, false);
  adGiftBtn_->SetActive(true);
  // Switching the panel off and on makes it become active afresh, even if it was still showing
  // from the last gift.
  adGiftPanel_->SetActive(false);
  adGiftPanel_->SetActive(true);
  // One box for the window, for every gift of the level.
  if (!adGiftSkeleton_) {
    giftBox_ =
        EffectManager::Instance().Play2DEffect(kGiftEffect, adGiftPanel_, UiType.uiLayer, kGiftOrder, kGiftEffectScale);
    if (!giftBox_) return;
    adGiftSkeleton_ = giftBox_->FindDeep<SkeletonGraphic>("box");
  }
  // Later gifts start here with the same box, which the exit animation only hides.
  giftBox_->SetActive(true);
  adGiftSkeleton_->Play(kCreate);
  const Vec3 origin = adGiftEnterPos_->Position();
  const Vec3 dest = adGiftStayPos_->Position();
  giftBox_->SetPosition(origin);
  // Drops an entrance still waiting from an earlier call, so two jumps can't be started for one
  // gift.
  adGiftEnterAnimDelayTimer_.Remove();
  // The positions are taken now, so the jump uses the places as they were when the box was shown.
  adGiftEnterAnimDelayTimer_ = After(*this, kEnterDelay, [this, origin, dest] {
    PlaySound("sound_depoly_charge", false);
    EliminateManager::Instance().JumpPhysical(giftBox_, origin, dest, kJumpGravity, kJumpSeconds, kJumpHeight, [this] {
      adGiftSkeleton_->Play(kIdle, true);
      // Clicks count only from here: before the box has landed, OnClickAdGift ignores them.
      isCanClickAdGift_ = true;
    });
  });
}

// Asks only for the video. The piece is given in OnSDKAdReward, so a click alone earns nothing.
void UILevelPanel::OnClickAdGift() {
  if (!isCanClickAdGift_ || !IsGaming()) return;
  AdjustDotManager::Instance().TrackEvent(AdjustDotType::video_match_boost_click);
  SDKBridge::Instance().ShowVideoAD(kPage);
}

void UILevelPanel::OnSDKAdReward(const std::string& page) {
  // Rewards for other placements are not this panel's and leave the box alone.
  if (page != kPage) return;
  // Closes the click gate again; only the next landing opens it.
  isCanClickAdGift_ = false;
  ShowGiftBoxExitAnimation();
  // The button stays only if another video is ready.
  adGiftBtn_->SetActive(SDKBridge::Instance().HasVideoAD(kPage));
  ShowPropReward(adGiftBtn_->Position());
  AdManager::Instance().CloseAdGift(false);
  PlaySound(AudioType::sound_ui_open_gift, false);
}

void UILevelPanel::OnSDKAdClose(const std::string& /*page*/) {
  isCanClickAdGift_ = false;
  ShowGiftBoxExitAnimation();
  adGiftBtn_->SetActive(SDKBridge::Instance().HasVideoAD(kPage));
  AdManager::Instance().CloseAdGift(true);
}

// Does nothing unless the ad manager says the gift is showing, so it can be called at any time.
void UILevelPanel::HideAdGift() {
  if (!AdManager::Instance().IsShowElimateAdGift()) return;
  ShowGiftBoxExitAnimation();
  AdManager::Instance().CloseAdGift(false);
}

void UILevelPanel::ShowGiftBoxExitAnimation() {
  // No skeleton means that no box was ever made, so there is nothing to play or hide.
  if (!adGiftSkeleton_) return;
  adGiftSkeleton_->Play(kBomb);
  // Under the skeleton, which the effect's scale leaves at its own size.
  const Ref<Node> pop =
      EffectManager::Instance().Play2DEffect("effect_GiftBox_pop", adGiftSkeleton_->GetNode(), UiType.uiLayer, 0, 1);
  // Leaves two seconds for the burst. The pop effect is destroyed because each exit makes a new
  // one, while the box is only hidden for reuse. The pop may already have gone, hence the test.
  AddTimer(kExitSeconds, [this, pop] {
    if (pop) pop->Destroy();
    giftBox_->SetActive(false);
  });
}

}  // namespace Zorvik::UI

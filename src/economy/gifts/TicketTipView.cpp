#include "economy/gifts/TicketTipView.h"

#include <utility>

#include "core/app/GameDriver.h"
#include "core/app/SceneLoader.h"
#include "core/audio/Sounds.h"
#include "core/timer/Timer.h"
#include "engine/animation/skeleton/SkeletonGraphic.h"
#include "engine/ui/text/Text.h"
#include "level/EliminateManager.h"
#include "level/GoEliminateOriginType.h"
#include "progress/recorders/RecorderManager.h"
#include "ui/window/UIManager.h"

namespace Zorvik::UI {
namespace {

const RegisterComponent<TicketTipView> kRegistration("TicketTipView");

constexpr std::string_view kCouponLanding = "animation";
constexpr std::string_view kCouponFloat = "animation2";
constexpr float kSettleDelay = 0.02f;
constexpr float kMaskDelay = 0.25f;
constexpr Vec3 kCouponRest{0, -160, 0};

void SetInputLock(bool toLock) {
  EliminateManager::Instance().SetClickLock(toLock);
}

/// Play returns to the scene that the tip was opened over; elsewhere, to wherever the level was entered from.
GoEliminateOriginType OriginOfScene() {
  switch (SceneLoader::Instance().CurrentSceneType()) {
    case SceneType::StoryScene: return GoEliminateOriginType::Story;
    case SceneType::HallScene: return GoEliminateOriginType::HallView_home;
    case SceneType::GarderobeScene: return GoEliminateOriginType::Garderobe;
    default: return GoEliminateOriginType::None;
  }
}

/// In the story the tip stands for the first start window, so that its way on opens the start window, not the tip
/// again.
void EnterPuzzles(GoEliminateOriginType origin) {
  if (origin == GoEliminateOriginType::Story) {
    EliminateManager::Instance().HadShowUIStart = true;
    EliminateManager::Instance().SaveDataImmediate();
  }
  GameDriver::Instance().GotoGame(origin);
}

}  // namespace

void TicketTipView::GoToPuzzles() {
  const GoEliminateOriginType origin = OriginOfScene();
  if (origin != GoEliminateOriginType::None) EnterPuzzles(origin);
}

void TicketTipView::Init() {
  UiType = UIType::PopUp();
  coupon_ = FindDeep("CouponSkeleton");
  BindButton("closeBtn", [this] { Close(); });
  BindSilentButton("MaskBtn", [this] { OnMaskClick(); });
  // The tip makes way for the start window it leads to, so that closing that one shows what lay under the tip.
  BindButton("playBtn", [this] {
    Close();
    EnterPuzzles(OriginOfScene());
  });
  FindDeep<Text>("InfoTxt")->SetText("Tap to play");
}

void TicketTipView::OnShow() {
  RecorderManager& recorders = RecorderManager::Instance();
  recorders.Record(RecorderType::Open_TicketTipView_times_today, 1, true);
  if (recorders.GetCount(RecorderType::Open_TicketTipView_times_today) <= kCouponShowingsPerDay) return PlayCoupon();
  GetNode().SetActive(false);
  AddTimer(kSettleDelay, [] {
    UIManager::Instance().CloseWindow("TicketTipView");
    GoToPuzzles();
  });
}

// The input comes back when the coupon has landed; a window that goes before that gives it back as it goes.
void TicketTipView::PlayCoupon() {
  SetInputLock(true);
  isCouponLocked_ = true;
  const Ref<SkeletonGraphic> coupon = coupon_->Get<SkeletonGraphic>();
  const Ref<TrackEntry> landing = coupon->Play(kCouponLanding, *this, [this, coupon] {
    coupon->Play(kCouponFloat, true);
    ReleaseCouponLock();
  });
  if (!landing) ReleaseCouponLock();
  AddTimer(kSettleDelay, [this] { coupon_->SetLocalPosition(kCouponRest); });
}

void TicketTipView::ReleaseCouponLock() {
  if (std::exchange(isCouponLocked_, false)) SetInputLock(false);
}

void TicketTipView::OnClose() {
  BaseWindow::OnClose();
  coupon_ = {};
}

void TicketTipView::OnDestroy() {
  ReleaseCouponLock();
  BaseWindow::OnDestroy();
}

// The entry into the puzzles and the release of the input belong to the run: the window closes first.
void TicketTipView::OnMaskClick() {
  PlaySound("sound_click");
  After(Owner::Run(), kMaskDelay,
        [] {
          GoToPuzzles();
          SetInputLock(false);
        },
        {.isAutoDestory = false});
  Close();
  SetInputLock(true);
}

}  // namespace Zorvik::UI

/*
 * Offers a video and decides how the game goes on afterwards. SetAdPopBoxType fixes the offer's
 * page, and the ad events act only when they carry that page. A reward opens the gift box with a
 * reason that lets the reward window continue the game; closing the box without one makes
 * CloseAndContinue take the same steps directly.
 */
#include "economy/rewards/AdPopBoxView.h"

#include "bridge/SDKBridge.h"
#include "bridge/attribution/AdjustDotManager.h"
#include "core/app/GameDriver.h"
#include "core/audio/Sounds.h"
#include "economy/items/ItemChangeReason.h"
#include "level/GoEliminateOriginType.h"
#include "ui/window/UIManager.h"

namespace Zorvik::UI {
namespace {

const RegisterComponent<AdPopBoxView> kRegistration("AdPopBoxView");

// An empty event means that the moment is not tracked. rewardReason tells the reward window what
// to start once it closes.
struct OfferKind {
  std::string_view page;
  std::optional<AdjustDotType> shownEvent;
  std::optional<AdjustDotType> rewardedEvent;
  ShowRewardViewReason rewardReason;
};

OfferKind KindOf(AdPopBoxType type) {
  switch (type) {
    case AdPopBoxType::MatchScucc:
      return {AdPage::kDialogMatchSucc, AdjustDotType::video_dialogbox_match_succ_imp,
              AdjustDotType::video_dialogbox_match_succ_click, ShowRewardViewReason::AdPopBox_MatchScucc};
    case AdPopBoxType::MatchFail:
      return {AdPage::kDialogMatchFail, AdjustDotType::video_dialogbox_match_fail_imp,
              AdjustDotType::video_dialogbox_match_fail_click, ShowRewardViewReason::AdPopBox_MathcFail};
    // Leaves the switch for the return below, which has no events and no follow-up.
    case AdPopBoxType::BookComplete: break;
  }
  return {AdPage::kDialogBookComplete, std::nullopt, std::nullopt, ShowRewardViewReason::None};
}

void Track(std::optional<AdjustDotType> event) {
  if (event) AdjustDotManager::Instance().TrackEvent(*event);
}

}  // namespace

void AdPopBoxView::Init() {
  UiType.uiLayer = UILayer::Popup;
  adBtn_ = FindDeep("adBtn");
  BindSilentButton("adBtn", [this] { SDKBridge::Instance().ShowVideoAD(m_page_); });
  BindSilentButton("closeBtn", [this] { CloseAndContinue(); });
  AddEvent(ConstDefine::Event_SDK_AdReward, [this](const std::string& page) { OnAdReward(page); });
  AddEvent(ConstDefine::Event_SDK_AdClose, [this](const std::string& page) { OnAdClose(page); });
}

void AdPopBoxView::OnShow() {
  // The page is empty until SetAdPopBoxType has run, so a show before that leaves the button
  // alone; a later one checks again whether a video is ready.
  if (!m_page_.empty()) UpdateAdBtn();
}

void AdPopBoxView::SetAdPopBoxType(AdPopBoxType type) {
  const OfferKind kind = KindOf(type);
  m_type_ = type;
  m_page_ = kind.page;
  Track(kind.shownEvent);
  UpdateAdBtn();
}

void AdPopBoxView::UpdateAdBtn() {
  adBtn_->SetActive(SDKBridge::Instance().HasVideoAD(m_page_));
}

// What follows the gift comes from the reward window as it closes.
void AdPopBoxView::OnAdReward(std::string_view page) {
  // Videos started from other places report through the same event with a page of their own.
  if (page != m_page_) return;
  const OfferKind kind = KindOf(m_type_);
  UpdateAdBtn();
  Track(kind.rewardedEvent);
  // The continuation travels with the reason, so a plain Close follows here. CloseAndContinue
  // would start the next step now and the reward window would start it again.
  GlobalFunction::ShowGiftBox(kVideoGiftId, true, ItemChangeReason::AdReward, kind.rewardReason);
  Close();
}

void AdPopBoxView::OnAdClose(std::string_view page) {
  if (page != m_page_) return;
  UpdateAdBtn();
  // While another video is ready the offer stays open; with none left it goes on as if declined.
  if (!SDKBridge::Instance().HasVideoAD(m_page_)) CloseAndContinue();
}

void AdPopBoxView::CloseAndContinue() {
  Close();
  // Any other page, such as that of a finished book, only closes the box.
  if (m_page_ == AdPage::kDialogMatchSucc) {
    UIManager::Instance().ShowWindow("UIReward");
  } else if (m_page_ == AdPage::kDialogMatchFail) {
    GameDriver::Instance().GotoGame(GoEliminateOriginType::None);
    UIManager::Instance().SendWndMsg("UIStart", UIMsgType::UIStart_LevelEndHandle, false);
    PlaySound("sound_match_fail");
  }
}

}  // namespace Zorvik::UI

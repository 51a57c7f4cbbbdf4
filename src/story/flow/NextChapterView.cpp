/*
 * Offers a chapter with a typed description, a price if it is locked, and a countdown that goes on
 * by itself. Init turns input off and finds the nodes, OnShow starts the opening and the
 * countdown, and SetData fills in the chapter, once. Taps and the countdown both go through
 * OnClickContinue, which has a locked chapter bought before GoOn closes the window and plays it.
 * OnClose restores what was changed outside the window: input and the reader's top panel.
 */
#include "story/flow/NextChapterView.h"

#include "bridge/SDKBridge.h"
#include "bridge/ads/AdPage.h"
#include "bridge/attribution/AdjustDotManager.h"
#include "core/ConstDefine.h"
#include "core/app/GameDriver.h"
#include "core/resource/RTemplate.h"
#include "core/resource/RTexture.h"
#include "core/save/DataManager.h"
#include "core/util/GlobalFunction.h"
#include "core/util/Util.h"
#include "economy/items/ItemManager.h"
#include "engine/animation/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/text/Text.h"
#include "level/EliminateManager.h"
#include "story/flow/ChapterFlow.h"
#include "story/flow/Typing.h"
#include "story/model/StoryBook.h"
#include "story/model/StoryManager.h"
#include "ui/hall/TopPanel.h"
#include "ui/window/UIManager.h"

namespace Zorvik::UI {
namespace {

const RegisterComponent<NextChapterView> kRegistration("NextChapterView");

constexpr float kInputPauseSeconds = 1.5f;
constexpr float kEffectSeconds = 0.5f;
constexpr float kButtonsSeconds = 1.2f;
constexpr float kSlideSeconds = 0.3f;
constexpr float kButtonStartScale = 0.7f;
constexpr float kTypingDelaySeconds = 0.8f;
constexpr float kGoOnDelaySeconds = 0.5f;
constexpr int kCountDownFrom = 10;
constexpr int kHallTab = 1;
constexpr int kBooksTab = 0;
constexpr std::string_view kFallbackPicture = "img_poster2";
constexpr std::string_view kResume = "Resume";

StoryModel::StoryBook* CurrentBook() {
  return StoryModel::StoryManager::Instance().currentSelectBook;
}

/// The reader's own back button and progress bar lie under this window's buttons, so they hide while it is open.
void ShowReaderTopPanel(bool shown) {
  // The reader may not be open or may lack the panel; then there is nothing to switch.
  const Ref<BaseWindow> reader = UIManager::Instance().FindWindow("StoryView");
  if (Node* const panel = reader ? reader->GetNode().TryFindDeep("topPanel") : nullptr) panel->SetActive(shown);
}

}  // namespace

void NextChapterView::Init() {
  UiType = UIType::PopUp();
  m_page = AdPage::kBookChoiceBox;
  // This stops input for the whole game, not just this window, until the timer below turns it on
  // again.
  Util::SetEnabledEventSystem(false);
  AddEvent(ConstDefine::Event_SDK_AdReward, [this](const std::string& page) { OnSDKAdReward(page); });
  // Brings back the bar that GrantDiamond hides.
  AddEvent(ConstDefine::Event_OnRewardViewClosed, [this](int) { topBar->SetActive(true); });
  AddTimer(kInputPauseSeconds, [this] {
    Util::SetEnabledEventSystem(true);
    // The gift needs the chapter from SetData, which ShowNextChapterView calls only after
    // ShowWindow has returned.
    GiveFirstOfferGift();
  });
  if (StoryModel::StoryBook* book = CurrentBook()) book->currentViewName = StoryModel::kNextChapterViewName;
  descText = FindDeep<Text>("descText");
  rawImg = FindDeep<RawImage>("rawImg");
  costTicketText = FindDeep<Text>("costTicketText");
  currentLevelText = FindDeep<Text>("currentLevelText");
  continueText = FindDeep<Text>("continueText");
  countDownText = FindDeep<Text>("countDownText");
  effectObj = FindDeep("effectObj");
  ticketObj = FindDeep("ticketObj");
  costImg = FindDeep("costImg");
  animation = FindDeep("animation");
  animation2 = FindDeep("animation2");
  topBar = FindDeep("topBar");
  pauseBtn = FindDeep("pauseBtn");
  continueBtn = FindDeep("continueBtn");
  playBtn = FindDeep("playBtn");
  rewardIcon = FindDeep("rewardIcon");
  diamondObj = FindDeep("diamondObj");
  hideSlideController = FindDeep<Animator>("slide");
  BindButtons();
}

void NextChapterView::BindButtons() {
  BindButton("settingBtn", [this] {
    // Drops a wait begun by OnHideObjectClick, so the controls do not slide back while the
    // settings are open.
    timer.Remove();
    UIManager::Instance().ShowWindow("StorySettingView");
  });
  BindButton("playBtn", [] {
    AdjustDotManager::Instance().TrackEvent(AdjustDotType::func_book_match_click);
    GameDriver::Instance().GotoGame(GoEliminateOriginType::Story);
  });
  BindButton("homeBtn", [] { GameDriver::Instance().GoBackToHallScene(kHallTab); });
  BindButton("moreBtn", [] { GameDriver::Instance().GoBackToHallScene(kBooksTab); });
  BindButton("catalogueBtn", [] { UIManager::Instance().ShowWindow("CatalogueView", UILayer::Popup); });
  BindButton("giftBtn", [this] {
    AdjustDotManager::Instance().TrackEvent(AdjustDotType::video_book_choice_click);
    // The page name comes back with the reward event, where OnSDKAdReward compares it.
    SDKBridge::Instance().ShowVideoAD(m_page);
  });
  BindButton("pauseBtn", [this] { OnHideObjectClick(); });
  BindButton("rawImgBtn", [this] { OnClickContinue(); });
  BindButton("continueBtn", [this] { OnClickContinue(); });
}

void NextChapterView::OnShow() {
  currentLevelText->SetText(fmt::format("Puzzle {}", EliminateManager::Instance().Prepare2Level()));
  // OnClose shows the panel again; without that call the reader would be left without it.
  ShowReaderTopPanel(false);
  InitTopPanel();
  PlayOpening();
  StartCountDown();
}

// The bar shows neither count here, the corner buttons stand in its place; it is where the reward's diamond lands.
void NextChapterView::InitTopPanel() {
  // A second showing keeps the bar it has.
  if (topPanel) return;
  const Ref<Node> bar = RTemplate::Instance().Instantiate(TEMPLATETYPE::UI, "TopPanel", diamondObj);
  if (!bar) return;
  topPanel = bar->Get<TopPanel>();
  topPanel->Init();
  topPanel->SetBtnVisible(Item::Diamond, false);
  topPanel->SetBtnVisible(Item::Ticket, false);
}

void NextChapterView::ShowRewardFly() {
  const Vec3 target = topPanel ? topPanel->GetItemPosByItemId(ToInt(Item::Diamond)) : Vec3(0);
  rewardFlight_.Start(rewardIcon, target);
}

void NextChapterView::PlayOpening() {
  // All three are hidden first so that they can come in by turns: effectObj and animation2 after
  // 0.5 seconds, animation with the two buttons after 1.2.
  effectObj->SetActive(false);
  animation->SetActive(false);
  animation2->SetActive(false);
  AddTimer(
      kEffectSeconds,
      [this] {
        effectObj->SetActive(true);
        Tween::MoveLocalX(effectObj, 0, kSlideSeconds, Ease::OutBack);
        animation2->SetActive(true);
      },
      true);
  AddTimer(
      kButtonsSeconds,
      [this] {
        animation->SetActive(true);
        for (const Ref<Node>& button : {continueBtn, playBtn}) {
          // Set just before the tween, so the buttons grow from 0.7 to 1; OutBack carries them
          // slightly past 1 before they settle.
          button->SetLocalScale(kButtonStartScale);
          Tween::Scale(button, 1, kSlideSeconds, Ease::OutBack);
        }
      },
      true);
}

void NextChapterView::StartCountDown() {
  countDown_ = kCountDownFrom;
  countDownTimer = AddTimer(
      1,
      [this] {
        countDownText->SetText(countDown_);
        // The number is shown first and lowered afterwards, so the label runs from 10 down to 0.
        // The tick that shows 0 fails this test and ends the count.
        if (countDown_-- > 0) return;
        // Without this the timer would tick on, and each tick would start another attempt to go
        // on.
        countDownTimer.Remove();
        AddTimer(kGoOnDelaySeconds, [this] {
          // Going on may close this window already; it closes once.
          OnClickContinue();
          // Still visible means that GoOn has not closed the window, as when the chapter could not
          // be entered or was not paid for; the offer ends all the same.
          if (IsVisible()) Close();
        });
      },
      false, true);
}

void NextChapterView::SetData(const ChapterData& data) {
  // Only the first call counts, so the text is not typed twice and the chapter cannot change under
  // the handlers.
  if (std::exchange(isSetData, true)) return;
  chapterData = data;
  // Clears the template's text for the 0.8 seconds before the typing starts.
  descText->SetText("");
  // The callback reads the member chapterData, because the caller's row may be gone by then.
  AddTimer(
      kTypingDelaySeconds,
      [this] { StartRoutine(*this, StoryFlow::TypeOut(descText, StoryFlow::WithPlayerName(chapterData.description))); },
      true);
  const StoryModel::StoryBook* book = CurrentBook();
  if (book && book->IsChapterLocked(data.chapterID)) {
    // With a price of 5 and 3 tickets in hand the hint below shows; with 5 or more it does not.
    costTicketText->SetText(data.ticket);
    // The hint is for a player who cannot pay the price.
    FindDeep("playHint")->SetActive(ItemManager::Instance().GetItemCount(Item::Ticket) < data.ticket);
  } else {
    continueText->SetText(kResume);
    costTicketText->SetActive(false);
    ticketObj->SetActive(false);
    // An open chapter has no price to show, nor any need of tickets.
    costImg->SetActive(false);
    FindDeep("playHint")->SetActive(false);
  }
  // This covers a locked chapter that costs nothing, which came through the first branch with a
  // price of 0.
  if (data.ticket <= 0) {
    costImg->SetActive(false);
    costTicketText->SetActive(false);
  }
  // A chapter without a picture takes the fallback; if loading fails, the image stays as it is.
  if (auto picture = RTexture::Instance().LoadWebp(data.image.empty() ? kFallbackPicture : data.image, true)) {
    rawImg->SetTexture(std::move(picture));
  }
  DataManager::Instance().SaveDataByType(ServerDataType::book);
}

// Gives a diamond the first time a chapter is offered. The record and the claim are the ones
// BookChapterEndView uses, so a gift marked here counts as that chapter's reward there.
void NextChapterView::GiveFirstOfferGift() {
  StoryModel::StoryBook* book = CurrentBook();
  if (!book || !isSetData) return;
  bool& isGiven = book->chapterRewardRecordDic[chapterData.chapterID];
  if (isGiven) return;
  // The claim is noted ahead of the grant, and the save comes last so that it includes the mark.
  ItemManager::Instance().NoteClaim(StoryModel::StoryManager::ChapterGiftClaim(book->Id(), chapterData.chapterID));
  GrantDiamond();
  isGiven = true;
  DataManager::Instance().SaveDataByType(ServerDataType::book);
}

void NextChapterView::OnClickContinue() {
  StoryModel::StoryBook* book = CurrentBook();
  if (!book || !isSetData) return;
  const int chapter = chapterData.chapterID;
  // Tickets are not taken for a chapter that could not be entered; its error stands over the window.
  const bool canEnter = StoryModel::StoryManager::Instance().CanEnterChapter(chapter);
  // The purchase answers through its callback, and only a paid answer goes on; otherwise the
  // window stays open for another tap.
  if (canEnter && book->IsChapterLocked(chapter)) {
    book->BuyChapter(chapter, chapterData.ticket, ItemChangeReason::NewChapter, std::to_string(chapter),
                     [this](bool isPaid) {
                       if (isPaid) GoOn();
                     });
  } else if (canEnter) {
    GoOn();
  }
  // Published even when the chapter was not entered or paid for, so a listener learns of the tap,
  // not of its success.
  Bus::Publish(ConstDefine::Event_StoryChapterContinueClicked, true);
}

void NextChapterView::GoOn() {
  StoryModel::StoryBook* book = CurrentBook();
  if (!book) return;
  // Replaces the name that Init wrote, so the book no longer points at this window once its
  // chapter plays.
  book->currentViewName = StoryModel::kStoryViewName;
  // Copied before Close, so that Play does not depend on the window's data afterwards.
  const int chapter = chapterData.chapterID;
  Close();
  book->Play(chapter);
}

void NextChapterView::OnHideObjectClick() {
  StoryFlow::ShowPictureAWhile(*this, hideSlideController, pauseBtn, timer);
}

// Serves both the first-offer gift and the video reward, so both are booked under the same reason.
void NextChapterView::GrantDiamond() {
  // The reward's own diamond and ticket counters stand where the corner buttons are.
  topBar->SetActive(false);
  GlobalFunction::ShowGiftBox(OrderedMap<int, int>{{ToInt(Item::Diamond), 1}}, true, ItemChangeReason::AdReward);
}

void NextChapterView::OnSDKAdReward(const std::string& page) {
  // Videos started from other windows raise this event too.
  if (page == m_page) GrantDiamond();
}

void NextChapterView::OnClose() {
  BaseWindow::OnClose();
  // A diamond still in the air is on the counter from now on; its landing changes nothing.
  rewardFlight_.Settle();
  ShowReaderTopPanel(true);
  // A window closed within its first 1.5 seconds would otherwise leave the game without input.
  Util::SetEnabledEventSystem(true);
  // Stops a countdown cut short by a tap, which could otherwise try to go on a second time.
  countDownTimer.Remove();
}

}  // namespace Zorvik::UI

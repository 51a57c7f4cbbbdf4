/*
 * Shows a finished chapter's reward, grants it and opens what comes next. Init wires the buttons
 * and the ad events, and SetData brings the chapter record that the handlers work from. The plain
 * buttons and a watched video meet in OnNextBtnClicked, which acts once per window. It marks,
 * grants and saves at once, while the flight and the wait before ShowNextView are only for the
 * eye.
 */
#include "story/flow/BookChapterEndView.h"

#include "bridge/SDKBridge.h"
#include "bridge/ads/AdPage.h"
#include "bridge/attribution/AdjustDotManager.h"
#include "core/ConstDefine.h"
#include "core/config/ConfigManager.h"
#include "core/resource/RTemplate.h"
#include "core/resource/RTexture.h"
#include "core/save/CommonServerData.h"
#include "core/save/DataManager.h"
#include "core/util/GlobalFunction.h"
#include "economy/items/ItemManager.h"
#include "engine/base/Log.h"
#include "engine/ui/graphics/Image.h"
#include "story/flow/ChapterFlow.h"
#include "story/model/StoryBook.h"
#include "story/model/StoryManager.h"
#include "ui/hall/TopPanel.h"
#include "ui/window/UIManager.h"

namespace Zorvik::UI {
namespace {

const RegisterComponent<BookChapterEndView> kRegistration("BookChapterEndView");

constexpr float kTapDelaySeconds = 1.0f;
constexpr float kFlightSeconds = 0.8f;
constexpr float kNextViewDelaySeconds = 0.5f;
constexpr float kFlightScale = 0.52f;
constexpr int kFirstRatePrompt = 3;
constexpr int kRatePromptStride = 5;

StoryModel::StoryBook* CurrentBook() {
  return StoryModel::StoryManager::Instance().currentSelectBook;
}

// True at 3, 8, 13 and so on: for 8, (8 - 3) % 5 is 0. Below 3 the answer is false.
bool IsRatePromptDue(int rewardCount) {
  return rewardCount >= kFirstRatePrompt && (rewardCount - kFirstRatePrompt) % kRatePromptStride == 0;
}

}  // namespace

void BookChapterEndView::Init() {
  UiType = UIType::PopUp();
  m_page = AdPage::kBookCompleteDouble;
  // NextChapterView writes its own name to the same field, so it names the latest of these
  // windows.
  if (StoryModel::StoryBook* book = CurrentBook()) book->currentViewName = StoryModel::kBookChapterEndViewName;
  awardImage = FindDeep<Image>("awardImage");
  nextBtn = FindDeep("nextBtn");
  nextBtn2 = FindDeep("nextBtn2");
  adBtn = FindDeep("adBtn");
  hideNextBtn = FindDeep("hideNextBtn");
  continueTextObject = FindDeep("continueTextObject");
  maskObject = FindDeep("maskObject");
  hideObj = FindDeep("hideObj");
  tapText = FindDeep("tapText");
  diamondObj = FindDeep("diamondObj");
  AddEvent(ConstDefine::Event_SDK_AdClose, [this](const std::string& page) { OnSDKAdClose(page); });
  AddEvent(ConstDefine::Event_SDK_AdReward, [this](const std::string& page) { OnSDKAdReward(page); });
  BindButton("adBtn", [this] {
    SDKBridge::Instance().ShowVideoAD(m_page);
    AdjustDotManager::Instance().TrackEvent(AdjustDotType::video_book_complete_click);
  });
  // Which of the three is on screen depends on whether a video is ready and whether the next
  // chapter is open; they all do the same.
  for (const char* button : {"nextBtn", "nextBtn2", "hideNextBtn"}) BindButton(button, [this] { OnNextBtnClicked(); });
}

void BookChapterEndView::OnShow() {
  ShowCurrencyBar();
  Bus::Publish(ConstDefine::Event_StoryPlayEndNode, true);
  UIManager::Instance().CloseWindow("PhoneView");
  maskObject->SetActive(true);
  nextBtn->SetActive(false);
  hideNextBtn->SetActive(false);
  tapText->SetActive(false);
  // Runs after the hiding above, so it has the last word on nextBtn.
  UpdateAdBtn();
}

// The diamonds only: the reward lands on their counter.
void BookChapterEndView::ShowCurrencyBar() {
  // Keeps a second showing from adding a second bar.
  if (topPanel) return;
  const Ref<Node> bar = RTemplate::Instance().Instantiate(TEMPLATETYPE::UI, "TopPanel", diamondObj);
  // The window works without a bar; OnNextBtnClicked then uses the flight that takes no target.
  if (!bar) return;
  topPanel = bar->Get<TopPanel>();
  topPanel->Init();
  topPanel->SetBtnVisible(Item::Ticket, false);
}

// Takes in the chapter's record, from which the reward, its claim and the next view follow. A next
// of 0 keeps the nextChapter already held.
void BookChapterEndView::SetData(int bookId, int chapter, int next) {
  chapterData = ConfigManager::Instance().GetChapterData(bookId, chapter);
  if (!HasReward()) {
    awardImage->SetActive(false);
  } else if (auto icon = RTexture::Instance().LoadItemIcon(chapterData.reward)) {
    // An icon that does not load leaves the template's sprite.
    awardImage->SetSprite(std::move(icon));
  }
  if (next != 0) nextChapter = next;
  const StoryModel::StoryBook* book = CurrentBook();
  // With no book selected the next chapter counts as closed, and the buttons keep their place.
  const bool isNextOpen = book && !book->IsChapterLocked(nextChapter);
  if (isNextOpen) {
    // Where the buttons were: the whole screen now goes on.
    continueTextObject->SetLocalPosition(FindDeep("openPlace")->LocalPosition());
    hideObj->SetActive(false);
  }
  // The wide tap area and its hint come a second late. For a locked next chapter the timer does
  // nothing, and the buttons stay as UpdateAdBtn set them.
  AddTimer(kTapDelaySeconds, [this, isNextOpen] {
    if (!isNextOpen) return;
    hideNextBtn->SetActive(true);
    tapText->SetActive(true);
    nextBtn->SetActive(SDKBridge::Instance().HasVideoAD(m_page));
  });
  AdjustDotManager::Instance().TrackEvent(AdjustDotType::video_book_complete_imp);
}

void BookChapterEndView::OnNextBtnClicked() {
  // The flag falls on the first call and is not raised again, so a second tap, or a video reward
  // that arrives after a tap, grants nothing more.
  if (!std::exchange(isCanClickNextBtn, false)) return;
  const int reward = chapterData.reward;
  // A chapter without a reward still leads on, or the window would hold the reader for good.
  if (!HasReward()) {
    Log::Error("can't find reward = {}", reward);
    return ShowNextView();
  }
  StoryModel::StoryBook* book = CurrentBook();
  if (!book) return;
  // A chapter not yet in the record enters it as false. NextChapterView marks the same record with
  // its first-offer gift, and a chapter marked there leads straight on here without a grant.
  bool& isGiven = book->chapterRewardRecordDic[chapterData.chapterID];
  if (isGiven) return ShowNextView();
  isGiven = true;
  awardImage->SetActive(false);
  // Granted at once, so that it cannot be lost with the window or the flight; the flight only shows it. The mark
  // follows the grant to the disk, noted with it until then.
  ItemManager::Instance().NoteClaim(StoryModel::StoryManager::ChapterGiftClaim(book->Id(), chapterData.chapterID));
  // The count is 1, or 2 when OnSDKAdReward has called.
  ItemManager::Instance().AddItemCount(reward, multiple, ItemChangeReason::ChapterEndAward);
  // Comes after the mark is set, so that the saved book carries it.
  DataManager::Instance().SaveDataByType(ServerDataType::book);
  // The image is already hidden, but its node keeps its position, so the flight starts where it
  // stood.
  const Vec3 start = awardImage->GetNode().Position();
  if (topPanel) {
    GlobalFunction::ShowItemFlyAnimation(reward, start, topPanel->GetItemPosByItemId(reward), kFlightScale, *this);
  } else {
    GlobalFunction::ShowItemFlyAnimation(reward, start, kFlightScale, *this);
  }
  // 0.8 seconds of flight and 0.5 of rest: the next view opens after 1.3 seconds.
  AddTimer(kFlightSeconds + kNextViewDelaySeconds, [this] { ShowNextView(); });
  // Raised before the timer fires, so ShowNextView sees the new count and the third grant brings
  // the rating prompt.
  CommonData().currentChapterGetRewardCount += 1;
  SaveCommonData();
  AdjustDotManager::Instance().TrackEvent(AdjustDotType::book_complete, {book->Id(), book->currentChapter});
}

void BookChapterEndView::ShowNextView() {
  Close();
  const StoryModel::StoryBook* book = CurrentBook();
  // The end of the book is tested first, because no row for a next chapter is needed then.
  if (book && book->isEnd) {
    StoryFlow::ShowRestartChapterView();
  } else {
    Log::Info("BookChapterEndView chapterData bookID = {}_{}", chapterData.bookID, nextChapter);
    const int key = ConfigManager::ChapterKey(chapterData.bookID, nextChapter);
    const ChapterData* next = ConfigManager::Instance().chapterDataDic.Find(key);
    // A missing row opens no window, and the rating prompt is passed over too.
    if (!next) return Log::Error("can't find chapterKey = {}", key);
    StoryFlow::ShowNextChapterView(*next);
  }
  if (IsRatePromptDue(CommonData().currentChapterGetRewardCount)) GlobalFunction::ShowRateUsView(false);
}

// Asks the item table instead of testing for 0, so an id that names no item also counts as no
// reward.
bool BookChapterEndView::HasReward() const {
  return ConfigManager::Instance().itemDataDic.contains(chapterData.reward);
}

// With a video ready, adBtn and nextBtn show; without one, nextBtn2 stands alone.
void BookChapterEndView::UpdateAdBtn() {
  const bool hasVideo = SDKBridge::Instance().HasVideoAD(m_page);
  adBtn->SetActive(hasVideo);
  nextBtn->SetActive(hasVideo);
  nextBtn2->SetActive(!hasVideo);
}

void BookChapterEndView::OnSDKAdClose(const std::string& page) {
  // Videos of other pages raise the same event, hence the comparison. Whether another video is
  // ready may have changed by now.
  if (page == m_page) UpdateAdBtn();
}

void BookChapterEndView::OnSDKAdReward(const std::string& page) {
  if (page != m_page) return;
  UpdateAdBtn();
  // Must be set before the call below, which reads it when granting.
  multiple = 2;
  OnNextBtnClicked();
}

}  // namespace Zorvik::UI

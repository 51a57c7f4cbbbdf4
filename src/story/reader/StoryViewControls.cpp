/*
 * Wires up the reader's on-screen controls and carries out what their buttons do. FindWidgets
 * caches the nodes and components by name, and the handlers below work on those cached references,
 * so it has to run before any of them. BindButtons then routes each tap either to one of these
 * handlers or to one kept with the choices, looks or dialogue. Two countdowns live here: one
 * brings hidden controls back, the other withdraws the offer to jump. Both can be held and
 * resumed.
 */
#include <algorithm>
#include <utility>

#include "bridge/SDKBridge.h"
#include "bridge/attribution/AdjustDotManager.h"
#include "bridge/tracking/DataTrackManager.h"
#include "characters/RoleManager.h"
#include "characters/RoleObject.h"
#include "characters/wardrobe/EnterType.h"
#include "characters/wardrobe/GarderobeManager.h"
#include "core/app/GameDriver.h"
#include "core/config/ConfigManager.h"
#include "core/resource/RTemplate.h"
#include "core/resource/RTexture.h"
#include "core/util/GameUtils.h"
#include "core/util/GlobalFunction.h"
#include "core/util/StringUtils.h"
#include "core/util/Util.h"
#include "economy/items/ItemManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Time.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/text/Text.h"
#include "level/GoEliminateOriginType.h"
#include "story/model/BookNode.h"
#include "story/model/StoryBook.h"
#include "story/model/StoryManager.h"
#include "story/reader/ReaderBook.h"
#include "story/reader/StoryAutoPlayComponent.h"
#include "story/reader/StoryView.h"
#include "ui/hall/TopPanel.h"
#include "ui/widgets/ScrollPageComponent.h"
#include "ui/window/UIManager.h"

namespace Zorvik::UI {
namespace {

// The same key asks whether an ad is ready, shows it, and picks out its reward in OnSDKAdReward,
// so the three must agree.
constexpr std::string_view kVideoPage = "video_book_choice_box";
// How long the controls stay slid away before they come back by themselves.
constexpr float kHiddenSeconds = 5;
// Top of the auto-play cycle: a tap at this speed switches auto-play off again.
constexpr int kFastest = 2;

// Speed 0, auto-play off, takes the default picture, as does any speed without a case of its own.
std::string_view AutoSprite(int speed) {
  switch (speed) {
    case 1: return "img_talk_auto_ing";
    case kFastest: return "img_talk_auto_2x";
    default: return "img_talk_auto_nomal";
  }
}

/// A strategy role on the stage has a wardrobe of its own; otherwise the book's main role is dressed.
int WardrobeRoleOf(const StoryModel::BookNode* node) {
  // No node, or a node with role 0, has no speaker; the main role is used then, without asking the
  // config for id 0.
  const int speaker = node ? node->m_data.role : 0;
  if (speaker != 0 && ConfigManager::Instance().GetRoleDataById(speaker).roleType == RoleType::Startegy) return speaker;
  const Ref<RoleObject> main = RoleManager::Instance().GetMainRole();
  // 0 when there is no main role either.
  return main ? main->m_data.id : 0;
}

}  // namespace

// Looks everything up once. The order matters in places: both cards must be found before their
// options and animators, and the options before the choice buttons are made from them.
void StoryView::FindWidgets() {
  talkTextComponent = FindDeep<Text>("talkText");
  noRoleTalkTextComponent = FindDeep<Text>("noRoleTalkText");
  nameText = FindDeep<Text>("nameText");
  nodeText = FindDeep<Text>("nodeText");
  attributeText = FindDeep<Text>("attributeText");
  jumpText = FindDeep<Text>("jumpText");
  currentLevelText = FindDeep<Text>("currentLevelText");
  chapterText = FindDeep<Text>("chapterText");
  chapterNumText = FindDeep<Text>("chapterNumText");
  sceneDescText = FindDeep<Text>("sceneDescText");
  autoPlayText = FindDeep<Text>("autoPlayText");
  nameInput = FindDeep<InputField>("nameInput");
  nameTap_ = FindDeep("nameTap");
  autoBtn = FindDeep("autoBtn");
  autoImg = FindDeep<Image>("autoImg");
  pauseBtn = FindDeep("pauseBtn");
  giftBtn = FindDeep("giftBtn");
  pickDialogueBtn = FindDeep("pickDialogueBtn");
  diamondObj = FindDeep("diamondObj");
  rewardIcon = FindDeep("rewardIcon");
  dialogueObj = FindDeep("dialogueObj");
  dialogueNoRoleObj = FindDeep("dialogueNoRoleObj");
  // The cards' resting heights, read before any lift is applied. PlaceCards adds the lift to them,
  // so reading them from a card already raised by 60 would count those 60 twice.
  roleCardY_ = dialogueObj->Rect().AnchoredPosition().y;
  narrationCardY_ = dialogueNoRoleObj->Rect().AnchoredPosition().y;
  // Each card has a child of this name, so it is searched for within its own card rather than in
  // the whole view.
  optionsObj = dialogueObj->Find("options");
  optionsNoRoleObj = dialogueNoRoleObj->Find("options");
  sceneMask = FindDeep("sceneMask");
  gameGuideObject = FindDeep("gameGuideObject");
  attributeObject = FindDeep("attributeObject");
  selectNamePanel = FindDeep("selectNamePanel");
  questionObj = FindDeep("questionObj");
  questionText = FindDeep<Text>("questionText");
  jumpPanel = FindDeep("jumpPanel");
  imgTalk = FindDeep("imgTalk");
  bgRectrans = FindDeep("bgRect");
  renderImg = FindDeep("renderImg");
  attributeIcon = FindDeep<Image>("attributeIcon");
  dialogueBgBodyImg = FindDeep<Image>("dialogueBgBodyImg");
  dialogueBgTopImg = FindDeep<Image>("dialogueBgTopImg");
  noRoleBg = FindDeep<Image>("noRoleBg");
  headBg = FindDeep<Image>("headBg");
  headShadow = FindDeep<Image>("headShadow");
  bgImage = FindDeep<RawImage>("bgImage");
  bgMoveAni = FindDeep<ClipPlayer>("bgRect");
  startLogueController = dialogueObj->Get<Animator>();
  noRoleStartLogueController = dialogueNoRoleObj->Get<Animator>();
  optionAnimaController = optionsObj->Get<Animator>();
  noRoleOptionAnimaController = optionsNoRoleObj->Get<Animator>();
  hideSlideController = FindDeep<Animator>("controls");
  progressSlider = FindDeep<Slider>("progressSlider");
  chapterCanvasGroup = FindDeep<CanvasGroup>("chapterBlock");
  sceneDescGroup = FindDeep<CanvasGroup>("sceneDesc");
  FindLookWidgets();
  // One set of choice buttons for each card; PanelFor decides which of them a node uses.
  optionItems = OptionItem::MakeAll(optionsObj, OptionItemType::Default);
  optionItems2 = OptionItem::MakeAll(optionsNoRoleObj, OptionItemType::Default);
}

void StoryView::FindLookWidgets() {
  clothBtn = FindDeep<Button>("clothBtn");
  apprearanceObj = FindDeep("apprearanceObj");
  apprearanceSureBtn = FindDeep("apprearanceSureBtn");
  chooseClothAnimaObj = FindDeep("chooseClothAnimaObj");
  paidObject = FindDeep("paidObject");
  chooseCost_ = apprearanceSureBtn->Find("apprearanceChooseBtn/chooseRow/cost");
  showInfoItem = FindDeep("showInfoItem");
  showInfoItem->SetActive(false);
  roleInfoScrollContent = FindDeep("roleInfoScrollContent");
  roleItemContent = FindDeep("roleItemContent");
  changeClothScrollRect = FindDeep<ScrollRect>("changeClothScrollRect");
  apprearanceText = FindDeep<Text>("apprearanceText");
  curChoiceText = FindDeep<Text>("curChoiceText");
  payText = FindDeep<Text>("payText");
  apprearanceChooseCostText = FindDeep<Text>("apprearanceChooseCostText");
  pickBtn = FindDeep("pickBtn");
  appearanceFrame = FindDeep("appearanceFrame");
  curPageFlag = FindDeep("curPageFlag");
  lookPanel_ = FindDeep("lookPanel");
  apprearanceController = apprearanceObj->Get<Animator>();
  roleMaskAni = FindDeep<ClipPlayer>("roleMask");
  scrollPageComponent = FindDeep<ScrollPageComponent>("roleScroll");
  scrollPageComponent->onScrollStart.Add(*this, [this](int page) { onScrollStart(page); });
  scrollPageComponent->onScrollEnd.Add(*this, [this](int page) { OnScrollEnd(page); });
}

// Handlers that open a window over the reader hold the hide countdown first;
// OnHideObjectStartCountDown lets it run on.
void StoryView::BindButtons() {
  BindSilentButton("bgBtn", [this] { OnSceneTap(); });
  BindButton("clothBtn", [this] { OnClothClick(); });
  BindButton("settingBtn", [this] {
    PauseHideCountDown();
    UIManager::Instance().ShowWindow("StorySettingView");
  });
  BindButton("giftBtn", [] {
    AdjustDotManager::Instance().TrackEvent(AdjustDotType::video_book_choice_click);
    SDKBridge::Instance().ShowVideoAD(kVideoPage);
  });
  BindButton("jumpBtn", [this] { OnJumpClick(); });
  BindButton("catalogueBtn", [this] {
    PauseHideCountDown();
    UIManager::Instance().ShowWindow("CatalogueView", UILayer::Popup);
  });
  BindButton("playBtn", [] {
    AdjustDotManager::Instance().TrackEvent(AdjustDotType::func_book_match_click);
    GameDriver::Instance().GotoGame(GoEliminateOriginType::Story);
  });
  BindButton("homeBtn", [this] { OnHomeClick(); });
  BindButton("hideClickUp", [this] { OnHideObjectClick(); });
  BindButton("pauseBtn", [this] { OnHideObjectClick(); });
  BindButton("pickDialogueBtn", [this] {
    // The marker is updated after the card is switched, because UpdatePickDialogueBtn reads from
    // the card whether it is open or folded.
    dialogueNoRoleObj->SetActive(!dialogueNoRoleObj->IsActive());
    UpdatePickDialogueBtn();
  });
  BindButton("autoBtn", [this] { NextAutoPlaySpeed(); });
  BindButton("leftBtn", [this] { StepLook(-1); });
  BindButton("rightBtn", [this] { StepLook(1); });
  BindButton("apprearanceChooseBtn", [this] { OnAppreanceSureClick(); });
  BindButton("pickBtn", [this] { UpdatePickBtn(); });
  BindButton("gmBtn", [this] { OnGmClick(); });
  BindButton("sureNameBtn", [this] { OnSureNameBtnClick(); });
  BindButton("randomNameBtn", [this] { OnRandomName(); });
  BindSilentButton("nameTap", [this] { OnNameTap(); });
}

// The bar keeps its counts current for as long as it lives, so a reader shown again keeps the one it has.
void StoryView::InitTopPanel() {
  if (topItemPanel) return;
  topDiamondPanel = RTemplate::Instance().Instantiate(TEMPLATETYPE::UI, "TopPanel", diamondObj);
  // Without the template topItemPanel stays null, so the next call tries again; code that uses the
  // bar tests it for null.
  if (!topDiamondPanel) return;
  topItemPanel = topDiamondPanel->Get<TopPanel>();
  topItemPanel->Init();
}

// Sends the reward to the diamond count in the top bar, or to the zero position when there is no
// bar.
void StoryView::ShowRewardFly() {
  const Vec3 target = topItemPanel ? topItemPanel->GetItemPosByItemId(ToInt(Item::Diamond)) : Vec3(0);
  rewardFlight_.Start(rewardIcon, target);
}

void StoryView::UpdateProgross() {
  progressSlider->SetValue(ChapterProgress());
}

void StoryView::UpdateAdBtn() {
  giftBtn->SetActive(SDKBridge::Instance().HasVideoAD(kVideoPage));
}

// Rewards for other pages are ignored, and so is this one while the next chapter's window is open.
// Otherwise the gift button is brought up to date and one diamond is given.
void StoryView::OnSDKAdReward(const std::string& page) {
  if (page != kVideoPage || UIManager::Instance().IsShowWindow("NextChapterView")) return;
  UpdateAdBtn();
  GlobalFunction::ShowGiftBox(OrderedMap<int, int>{{ToInt(Item::Diamond), 1}}, true, ItemChangeReason::AdReward);
}

void StoryView::OnHideObjectClick() {
  hideSlideController->Play("hideSlide");
  // A further tap starts the wait afresh: tapped at 0 and again at 3 seconds, the controls return
  // at 8, not at 5.
  if (timer) RemoveTimer(timer);
  pauseBtn->SetActive(false);
  timer = AddTimer(kHiddenSeconds, [this] {
    hideSlideController->Play("hideSlideReverse");
    pauseBtn->SetActive(true);
  });
}

// A window over the reader holds the countdown, so that the controls stay away while it is open.
void StoryView::PauseHideCountDown() {
  if (timer) timer.SetStopped(true);
}

void StoryView::OnHideObjectStartCountDown() {
  if (timer) timer.SetStopped(false);
}

void StoryView::OnClothClick() {
  AdjustDotManager::Instance().TrackEvent(AdjustDotType::func_book_cloth_click);
  // The role is set before the wardrobe is opened, so that it is already in place when the scene
  // changes.
  GarderobeManager::Instance().curRoleId = WardrobeRoleOf(bookNode.get());
  GameDriver::Instance().GotoGarderobe(EnterType::STORY);
  // Keeps a second tap from asking for the wardrobe again while the change is under way.
  clothBtn->SetInteractable(false);
}

void StoryView::OnHomeClick() {
  // The exchange sets the flag and returns its old value, so the first tap goes through and later
  // ones stop here.
  if (std::exchange(isClickHomeBtn, true)) return;
  // Input is switched off for the whole UI, so nothing else can be tapped on the way out.
  Util::SetEnabledEventSystem(false);
  DataTrackManager::Instance().TrackEvent(DataTrackEventType::level_exit);
  GameDriver::Instance().GoBackToHallScene(1);
}

// The offer is withdrawn even if no book is open. A forward jump plays the book's last node;
// otherwise the node that GetNotPayNode returns is played, and nothing happens if there is none.
void StoryView::OnJumpClick() {
  jumpPanel->SetActive(false);
  StoryModel::StoryBook* book = CurrentBook();
  if (!book) return;
  if (StoryModel::StoryManager::Instance().isForwardJump) return book->PlayLastNode();
  if (const auto node = book->GetNotPayNode()) book->Play(*node);
}

void StoryView::OfferJump(float seconds) {
  jumpPanel->SetActive(true);
  // The end time is kept beside the timer so that HoldJump can work out what is left of the offer.
  jumpEndsAt_ = Time::Now() + seconds;
  jumpTimer_ = AddTimer(seconds, [this] { jumpPanel->SetActive(false); });
}

// Puts the offer away and remembers its remaining time. An offer of 10 seconds held after 4 leaves
// 6, and ResumeJump shows it for those 6. With no offer showing, nothing is saved.
void StoryView::HoldJump() {
  if (!jumpPanel->IsActive()) return;
  jumpHeldSeconds_ = static_cast<float>(std::max(jumpEndsAt_ - Time::Now(), 0.0));
  // Left running, the old timer would close the resumed offer too early: offered at 0 for 10
  // seconds, held at 4 and resumed at 8, it would go at 10 instead of 14.
  RemoveTimer(jumpTimer_);
  jumpPanel->SetActive(false);
}

void StoryView::ResumeJump() {
  // Taking the saved time also clears it, so a second call without a new hold offers nothing.
  if (jumpHeldSeconds_ > 0) OfferJump(std::exchange(jumpHeldSeconds_, 0.0f));
}

void StoryView::OnGmClick() {
  std::string command = FindDeep<InputField>("gmText")->GetText();
  StringUtils::EraseSpaceOfString(command);
  GameUtils::HandleGmCommond(command, [this](std::string_view result) {
    // Only this result clears the screen; the others leave the reader as it is.
    if (result == "jump") HideAll();
  });
}

// Clears the cards, the look picker and its model, and the stage. The cards' nodes are only
// switched off, so the cached references stay usable.
void StoryView::HideAll() {
  for (const Ref<Node>& node : {apprearanceObj, dialogueObj, dialogueNoRoleObj, curPageFlag, pickDialogueBtn})
    node->SetActive(false);
  clothBtn->GetNode().SetActive(false);
  ReleasePickerModel();
  stage_.HideAll();
}

void StoryView::NextAutoPlaySpeed() {
  // The speed goes 0, 1, 2 and back to 0.
  ShowAutoPlay(autoPlaySpeed >= kFastest ? 0 : autoPlaySpeed + 1);
}

// Sets the stored speed, the auto-play flag, the label, the animation speed and the icon together,
// so changing autoPlaySpeed elsewhere would leave them out of step.
void StoryView::ShowAutoPlay(int speed) {
  autoPlaySpeed = speed;
  GetNode().GetOrAdd<StoryAutoPlayComponent>()->isAutoPlay = speed > 0;
  // Speed 0 shows no label, 1 shows "Auto" and 2 shows "x2".
  autoPlayText->SetText(speed == 0 ? "" : (speed == 1 ? "Auto" : fmt::format("x{}", speed)));
  // With auto-play off the cards still animate at normal speed; passing 0 on would freeze their
  // animators.
  SetDialogueSpeed(speed == 0 ? 1.0f : static_cast<float>(speed));
  autoImg->SetSprite(RTexture::Instance().LoadSprite(AutoSprite(speed)));
}

}  // namespace Zorvik::UI

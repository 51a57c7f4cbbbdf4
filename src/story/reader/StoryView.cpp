/*
 * Runs a story node from its announcement to the tap that completes it. A newly announced node
 * first folds up the card of the one before, then sets the scene and stage, and then opens the
 * phone, a look, a branch, a naming or a plain line. The closing steps are chained by timers that
 * use the lengths of the animation clips, and the next node starts from the last of them. Two
 * flags hold taps back meanwhile: m_clickLock while a node is set up or its line typed, and
 * isPlayEndNode while a card closes.
 */
#include "story/reader/StoryView.h"

#include "core/app/GameDriver.h"
#include "core/audio/AudioManager.h"
#include "core/config/ConfigManager.h"
#include "core/resource/RTemplate.h"
#include "core/resource/RTexture.h"
#include "core/timer/TimerManager.h"
#include "core/util/Util.h"
#include "engine/animation/Animator.h"
#include "engine/render/PicturePrefetch.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "level/EliminateManager.h"
#include "match3/props/effects/EffectManager.h"
#include "story/model/BookNode.h"
#include "story/model/StoryBook.h"
#include "story/model/StoryManager.h"
#include "story/reader/ReaderBook.h"
#include "story/reader/StoryAutoPlayComponent.h"
#include "story/reader/phone/PhoneView.h"
#include "ui/window/UIManager.h"

namespace Zorvik::UI {
namespace {

const RegisterComponent<StoryView> kRegistration("StoryView");

using StoryModel::BookNode;
using StoryModel::OptionType;
using StoryModel::SayEffectType;

constexpr std::string_view kNextChapterView = "NextChapterView";
constexpr std::string_view kPhoneView = "PhoneView";
/// The shared counter bar, which a priced choice shows.
constexpr std::string_view kCounterBar = "TopPanel";
constexpr int kChapterOpening = 10;
constexpr float kJumpOfferSeconds = 15;
constexpr float kTitleFadeInAfter = 1;
constexpr float kTitleFadeOutAfter = 4;
constexpr float kTitleFadeSeconds = 1;
constexpr float kBranchSlideDelay = 1.2f;
constexpr float kSlideDelay = 0.5f;
constexpr std::string_view kChooseEffect = "effect_rehandling_choose";
constexpr Vec3 kChooseEffectPlace{0, 153, 0};
/// The petals are drawn at a two-hundredth of their size, as the wardrobe and the model viewer show them.
constexpr float kChooseEffectScale = 200;
constexpr int kChooseEffectOrder = 20;

bool IsPhoneNode(const BookNode& node) {
  return node.m_data.sayEffect == SayEffectType::PhoneLetter || node.m_data.sayEffect == SayEffectType::PhoneCall;
}

// Starts from the alpha the group has now, so a fade that begins at a half-shown title does not
// jump. The group is captured by value because the tween still steps after this function has
// returned.
void FadeGroup(const Ref<CanvasGroup>& group, float alpha, float seconds) {
  Tween::Value(*group, group->Alpha(), alpha, seconds, [group](float value) { group->SetAlpha(value); });
}

}  // namespace

void StoryView::Init() {
  FindWidgets();
  BindButtons();
  stage_.Bind(GetNode(), UiType.uiLayer);
  AddEvent(ConstDefine::Event_StoryNodePlay, [this](const NodePtr& node) { OnStoryNodePlay(node); });
  AddEvent(ConstDefine::Event_StoryChangeChapterEvent, [this] { Close(); });
  AddEvent(ConstDefine::Event_StoryRoleAddAttribute,
           [this](const std::vector<std::string>& param) { OnStoryRoleAddAttribute(param); });
  AddEvent(ConstDefine::Event_SDK_AdClose, [this] { UpdateAdBtn(); });
  AddEvent(ConstDefine::Event_SDK_AdReward, [this](const std::string& page) { OnSDKAdReward(page); });
  AddEvent(ConstDefine::Event_StoryHideObjectStartCountDown, [this] { OnHideObjectStartCountDown(); });
  // With isEnd set, a card that the last change kept open closes too, and the empty callback means
  // that no node is started afterwards.
  AddEvent(ConstDefine::Event_StoryPlayEndNode, [this] { PlayEndNode(bookNode, {}, true); });
  AddEvent(ConstDefine::Event_GarderobeSaved, [this] {
    // bookNode is empty between OnHide and the next announced node, and then there is no line to
    // show again.
    if (bookNode) ShowDiague();
  });
  // Makes OnBgClick ignore taps until a PlayEndNode has run to its finish.
  AddEvent(ConstDefine::Event_StoryChapterContinueClicked, [this] { isPlayEndNode = true; });
  AddEvent(ConstDefine::Event_StoryShowItemClicked, [this](int index) { OnStoryShowItemClicked(index); });
  AddEvent(ConstDefine::Event_StorySureAppearance, [this] { OnStorySureAppearance(); });
  AddEvent(ConstDefine::Event_StoryResetAppearance, [this] { OnResetAppearance(); });
  // Diamonds bought or won while a priced choice or look waits change whether the puzzle tip applies.
  AddEvent(ConstDefine::Event_DiamondChange, [this] { UpdatePuzzleTip(); });
}

void StoryView::OnShow() {
  autoPlayText->SetText("");
  UpdateAdBtn();
  InitTopPanel();
  StoryModel::StoryManager& story = StoryModel::StoryManager::Instance();
  // Reading the flag also clears it, so one request offers the jump on one show only.
  if (std::exchange(story.isShowJumpPanel, false)) {
    jumpText->SetText(story.isForwardJump ? "Jump to last reading plot?" : "Jump to Amazing plot?");
    OfferJump(kJumpOfferSeconds);
  }
  const int level = EliminateManager::Instance().Prepare2Level();
  currentLevelText->SetText(level > 0 ? std::to_string(level) : std::string());
  UpdateProgross();
  // PlayEndNode times its closing by these two lengths, so they have to be read before a node can
  // be closed.
  dialogueClipLength_ = startLogueController->Length();
  optionClipLength_ = optionAnimaController->Length();
  FitBackdrop();
  selectNamePanel->SetActive(false);
  HideQuestion();
  MakeChooseEffect();
  dialogueObj->SetActive(false);
  dialogueNoRoleObj->SetActive(false);
  AudioManager::Instance().PlayAudio("music_fiction_0", AudioType::bgm, true, false, 1);
  const bool isDebug = GameDriver::Instance().DebugMode;
  nodeText->GetNode().SetActive(isDebug);
  FindDeep("inputGmObj")->SetActive(isDebug);
}

void StoryView::MakeChooseEffect() {
  if (effectChooseObj) return;
  effectChooseObj = EffectManager::Instance().Play2DEffect(kChooseEffect, GetNode(), UiType.uiLayer, 0, 1);
  // Without an effect the reference stays empty, and the next OnShow tries again.
  if (!effectChooseObj) return;
  effectChooseObj->SetName(std::string(kChooseEffect));
  effectChooseObj->SetLocalPosition(kChooseEffectPlace);
  effectChooseObj->SetLocalScale(kChooseEffectScale);
  Util::SetSortingOrder(*effectChooseObj, kChooseEffectOrder, UiType.uiLayer);
  effectChooseObj->SetActive(false);
}

void StoryView::OnHide() {
  // A diamond still in the air is on the counter from now on; its landing changes nothing.
  rewardFlight_.Settle();
  ReleasePickerModel();
  stage_.Release();
  storyShowItems.clear();
  // An empty bookNode makes the next announced node count as the first: it starts directly, with
  // no old card to close.
  bookNode.reset();
  if (shutEyes_) std::exchange(shutEyes_, {})->Destroy();
  jumpHeldSeconds_ = 0;
  TimerManager::Instance().RemoveAll(false);
  Util::SetEnabledEventSystem(true);
  SetDialogueSpeed(1);
}

// Takes an announced node in: title and music, the phone's claim on it, the reset of the controls,
// and then the change from the old node to the new one.
void StoryView::OnStoryNodePlay(const NodePtr& node) {
  if (!node) return;
  ShowChapterTitle(*node);
  if (!node->m_data.music.empty())
    AudioManager::Instance().PlayAudio(node->m_data.music, AudioType::bgm, true, false, 1);
  // Asked before any state of the node on screen is touched. A parked node leaves bookNode, the
  // click lock and the open card as they were; only its title and music have taken effect.
  if (HandOverToPhone(node)) return;
  if (expressEffect) expressEffect->Destroy();
  imgTalk->SetActive(node->m_data.sayEffect != SayEffectType::Bubble);
  apprearanceController->SetEnabled(false);
  pickDialogueBtn->SetActive(false);
  diamondObj->SetActive(false);
  curPageFlag->SetActive(false);
  HideQuestion();
  isCanQuickRead = false;
  // Stops auto-play from counting time against a line that has not been typed yet.
  isTalkingOver = false;
  const ReadingPlace place = CurrentPlace();
  nodeText->SetText(fmt::format("当前节点:{}_{}_{}", place.chapter, place.paragraph, node->m_data.number));
  m_isNotPackUpDialogue = false;
  // Together with isCanQuickRead being false, this makes OnBgClick drop taps while the node is
  // being set up.
  m_clickLock = true;
  showOptionItemNum = 0;
  UpdateProgross();
  UpdateNodeEffect(*node);
  PrefetchPictures(node);

  if (!bookNode) {
    isFirstChangeCloth = true;
    bookNode = node;
    return StartNewNode();
  }
  // This comparison and the next need the old node, so both come before bookNode moves on.
  isFirstChangeCloth = node->m_data.optionType != bookNode->m_data.optionType;
  m_isNotPackUpDialogue = KeepsCardOpen(*bookNode, *node);
  // PlayEndNode closes the card by the old node's layout, while StartNewNode reads the new node
  // from bookNode.
  const NodePtr last = std::exchange(bookNode, node);
  PlayEndNode(
      last, [this] { StartNewNode(); }, false);
}

// The phone takes its own nodes; a letter that goes on by itself parks the next node until the player leaves it.
bool StoryView::HandOverToPhone(const NodePtr& node) {
  UIManager& windows = UIManager::Instance();
  if (!windows.IsShowWindow(kPhoneView) || IsPhoneNode(*node)) return false;
  const Ref<PhoneView> phone = windows.FindWindow<PhoneView>(kPhoneView);
  if (phone && phone->ParkNode(node)) return true;
  windows.CloseWindow(kPhoneView);
  return false;
}

void StoryView::PrefetchWindows(const BookNode& node, const BookNode* next) {
  if (IsPhoneNode(node) || (next && IsPhoneNode(*next))) PrefetchWindow(kPhoneView);
  // The bar's pictures are let go of while it is hidden, and a priced choice shows it again.
  if (OffersPricedChoice(node) || (next && OffersPricedChoice(*next))) PrefetchWindow(kCounterBar);
  const StoryModel::StoryBook* book = CurrentBook();
  const std::optional<int> chapter = book ? book->ChapterAfter(node) : std::nullopt;
  if (!chapter) return;
  // Chapter 0 leads to the restart window, which needs no chapter picture; the lookup below is for
  // real chapter numbers.
  if (*chapter == 0) return PrefetchWindow(StoryModel::kRestartChapterViewName);
  PrefetchWindow(StoryModel::kNextChapterViewName);
  const ChapterData* row =
      ConfigManager::Instance().chapterDataDic.Find(ConfigManager::ChapterKey(book->Id(), *chapter));
  if (row && !row->image.empty()) {
    if (auto picture = RTexture::Instance().LoadWebp(row->image, true)) {
      picture->Prefetch();
      aheadPictures_.push_back(std::move(picture));
    }
  }
}

void StoryView::PrefetchWindow(std::string_view name) {
  if (const auto source = RTemplate::Instance().Find(TEMPLATETYPE::UI, name)) {
    std::ranges::move(Engine::PrefetchPictures(*source), std::back_inserter(aheadPictures_));
  }
}

// A role shown whole speaks from the narration card: a change between that and the role's own card opens the other.
// A look or a naming asks on a panel of its own and says nothing in the card, which would go on showing the line
// before with no one beside it.
bool StoryView::KeepsCardOpen(const BookNode& old, const BookNode& next) {
  // Only a plain line can hand its card on. From a plain line to a Branch with the same role,
  // position and scene the card stays; from that Branch back to a plain line it closes, because
  // the old node's option is not None.
  const OptionType option = next.m_data.optionType;
  return next.m_data.role == old.m_data.role && next.m_data.dialguePos == old.m_data.dialguePos &&
         next.m_data.isShowBody == old.m_data.isShowBody && next.sceneId == old.sceneId &&
         old.m_data.optionType == OptionType::None && option != OptionType::Apprearance &&
         option != OptionType::SetName && old.isHaveRole() && !IsPhoneNode(next);
}

void StoryView::ShowChapterTitle(const BookNode& node) {
  const ReadingPlace place = CurrentPlace();
  const ChapterData row = ConfigManager::Instance().GetChapterData(place.bookId, place.chapter);
  chapterText->SetText(row.title);
  chapterNumText->SetText(fmt::format("-       {}       -", row.chapterID));
  // The texts are set for every node, but the title fades in only at paragraph 10, number 10; at
  // paragraph 10, number 20 it is left as it is.
  if (node.m_data.paragraphId != kChapterOpening || node.m_data.number != kChapterOpening) return;
  // The fade in runs from second 1 to 2 and the fade out from second 4 to 5, so the title stands
  // fully visible for two seconds.
  AddTimer(kTitleFadeInAfter, [this] { FadeGroup(chapterCanvasGroup, 1, kTitleFadeSeconds); });
  AddTimer(kTitleFadeOutAfter, [this] { FadeGroup(chapterCanvasGroup, 0, kTitleFadeSeconds); });
}

// Closes the last node's choices and card, then runs the callback. How long that takes depends on
// the node: both clips with options, the card's clip alone for a line, and no wait for a missing
// node, a look or a card kept open, where the callback runs before this method returns.
void StoryView::PlayEndNode(const NodePtr& lastNode, std::function<void()> onCompleteCallback, bool isEnd) {
  isPlayEndNode = true;
  isFirstPlayEndNode = true;
  // A closing still under way loses its completion here; otherwise its callback would run as well
  // as the new one and could start a node twice.
  if (completeCallbackTimer) RemoveTimer(std::exchange(completeCallbackTimer, {}));
  gameGuideObject->SetActive(false);
  // The timer and the flag are cleared before the callback, so whatever it starts finds the
  // closing already over.
  const auto finish = [this, callback = std::move(onCompleteCallback)] {
    completeCallbackTimer = {};
    isPlayEndNode = false;
    if (callback) callback();
  };
  if (!lastNode) return finish();
  const BookNode& last = *lastNode;
  // Runs beside the closing and is not waited for.
  AddTimer(last.m_data.optionType == OptionType::Branch ? kBranchSlideDelay : kSlideDelay,
           [this] { SlideTowardsSpeaker(); });

  // Decided by the node being closed, since its card is the one on screen.
  const bool narration = !last.isHaveRole() || last.m_data.isShowBody;
  const Ref<Animator> card = narration ? noRoleStartLogueController : startLogueController;
  const Ref<Animator> choices = narration ? noRoleOptionAnimaController : optionAnimaController;
  const std::string_view closing = narration ? "noRole_startDialogueAnimaReverse" : "startDialogueAnimaReverse";
  const bool bubble = !narration && last.m_data.sayEffect == SayEffectType::Bubble;
  // Captures copies, because after choices it runs from a timer, when the locals here are gone.
  const auto closeCard = [card, closing, bubble] { card->Play(bubble ? "bubbleReverse" : closing); };

  if (last.m_data.optionType == OptionType::Apprearance) return finish();
  if (last.isHaveOptionItems()) {
    choices->Play("optionAnimaReverse");
    AddTimer(optionClipLength_, closeCard);
    // The clips play one after the other: with an option clip of 0.5 seconds and a card clip of
    // 0.4, the card starts closing at 0.5 and the next node starts at 0.9. A role shown whole
    // stays until then.
    completeCallbackTimer = AddTimer(optionClipLength_ + dialogueClipLength_, [this, finish] {
      stage_.HideBody();
      finish();
    });
    return;
  }
  // The next node goes on in the same card, so there is nothing to wait for; at an end the card
  // closes all the same.
  if (m_isNotPackUpDialogue) {
    if (isEnd) closeCard();
    return finish();
  }
  closeCard();
  completeCallbackTimer = AddTimer(dialogueClipLength_, finish);
}

void StoryView::StartNewNode() {
  const BookNode& node = *bookNode;
  if (node.m_data.functionTag == StoryModel::NodeFunctionTag::OpenEyeEffect) {
    // On the first scene after the loading screen the lids are shut from the start, under the dusk, so that the room
    // is not seen before the eyes open on it.
    if (curSceneId == 0) ShutEyes();
    AddTimer(1, [this] { PlayEyeOpenEffect(); });
  }
  dialogueNoRoleObj->SetActive(false);
  PlayNodeSound();
  // The role's card stays up only when KeepsCardOpen allowed it, while the narration card above is
  // hidden for every node.
  if (!m_isNotPackUpDialogue) dialogueObj->SetActive(false);
  for (const auto& button : optionItems) {
    button->SetVisible(false);
    button->Reset();
  }
  for (const auto& button : optionItems2) button->SetVisible(false);
  // A change between day and night alone also goes through ChangeScene, even when the scene id is
  // the same.
  if (curSceneId == node.sceneId && curDayOrNight == node.dayOrNight) return UpdateNode();
  ChangeScene();
}

void StoryView::UpdateNode() {
  const BookNode& node = *bookNode;
  apprearanceObj->SetActive(false);
  clothBtn->GetNode().SetActive(true);
  stage_.PlaceNodeRole(node);
  // The speaker has left the stage, and her mood's glow with her, until a card brings one back.
  headBg->GetNode().SetActive(false);
  // While another window is held, the role is already placed but no card, choice or phone opens.
  const std::string held = HeldViewName();
  if (!held.empty() && held != WindowName()) return;
  if (node.m_data.sayEffect == SayEffectType::PhoneLetter) {
    // No card line is typed for a phone node, so the lock set in OnStoryNodePlay is released here;
    // left on, it would make OnBgClick drop the taps.
    m_clickLock = false;
    return ShowPhoneLetter();
  }
  if (node.m_data.sayEffect == SayEffectType::PhoneCall) {
    m_clickLock = false;
    return ShowPhoneVoice();
  }
  autoBtn->SetActive(true);
  switch (node.m_data.optionType) {
    case OptionType::Apprearance:
      ShowAppearanceNode();
      autoBtn->SetActive(false);
      return;
    case OptionType::Branch:
      ShowBranchNode();
      autoBtn->SetActive(false);
      return;
    case OptionType::SetName: return ShowSetNameNode();
    default: return ShowDiague();
  }
}

void StoryView::OnSceneTap() {
  if (UIManager::Instance().IsShowWindow(kNextChapterView)) return;
  // A chapter's end whose next chapter was not paid for keeps the book on its last line; the offer comes back, so
  // that the page always has a way on.
  if (HeldViewName() == StoryModel::kNextChapterViewName) return ReopenHeldView();
  // A tap by hand sets the auto-play speed to 0. Auto-play calls OnBgClick directly, so its own
  // taps do not pass here.
  ShowAutoPlay(0);
  OnBgClick();
  Bus::Publish(ConstDefine::Event_StoryOptionSure, true);
}

void StoryView::OnBgClick() {
  // Only buttons that are offered hold the scene; choice texts without any do not.
  if (isPlayEndNode || !bookNode || showOptionItemNum > 0) return;
  // While the lock is on, a tap either completes the typing or does nothing; with the lock off it
  // completes the node. A line interrupted in its typing thus takes two taps, one to show the rest
  // and one to go on.
  if (isCanQuickRead && m_clickLock) return SkipTyping();
  if (!isCanQuickRead && m_clickLock) return;
  // Locked again before the node is handed back, so a second quick tap cannot complete it twice.
  m_clickLock = true;
  // The local copy keeps the node alive during Complete, even if a new node replaces bookNode in
  // the meantime.
  const NodePtr node = bookNode;
  node->Complete();
}

void StoryView::SkipTyping() {
  // The typing routine stops first, so that it cannot change the visible characters after they are
  // all shown.
  routine_dialogue.Stop();
  routine_dialogue = {};
  RemoveAllTimers(true);
  m_clickLock = false;
  isCanQuickRead = false;
  // Both cards' texts are revealed, so there is no need to know which of them holds the line.
  for (const Ref<Text>& text : {talkTextComponent, noRoleTalkTextComponent})
    text->SetVisibleCharacters(Text::kAllCharacters);
  // Measured once the whole line is visible, and only then applied to the card.
  UpdateTextHeight();
  ApplyCardHeight(cardHeight_);
}

}  // namespace Zorvik::UI

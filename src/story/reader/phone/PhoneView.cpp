#include "story/reader/phone/PhoneView.h"

#include <algorithm>
#include <iterator>

#include "core/config/ConfigManager.h"
#include "core/config/ReaderRecords.h"
#include "core/resource/RTemplate.h"
#include "core/resource/RTexture.h"
#include "core/util/StringUtils.h"
#include "economy/pay/PayManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/text/Text.h"
#include "story/model/BookChapter.h"
#include "story/model/BookNode.h"
#include "story/model/StoryBook.h"
#include "story/reader/DialogueText.h"
#include "story/reader/ReaderBook.h"
#include "story/reader/ReaderStage.h"
#include "ui/widgets/ScrollMoveComponent.h"
#include "ui/widgets/TouchPassage.h"

namespace Zorvik::UI {
namespace {

const RegisterComponent<PhoneView> kRegistration("PhoneView");

using StoryModel::BookNode;
using StoryModel::OptionType;
using StoryModel::SayEffectType;

constexpr float kScrollDelay = 0.01f;
constexpr float kScrollSpeed = 500;
constexpr float kMessageDelay = 1;
constexpr float kReadDelay = 1;
constexpr float kAnswerSeconds = 0.5f;
constexpr float kRingSeconds = 2;
constexpr float kRingVibrations = 10;
constexpr float kRingStrength = 5;
constexpr float kRingingScale = 0.4f;
constexpr float kRingingY = 92;
constexpr std::string_view kDefaultCaller = "img_head_portrait_linda";
// The heroine's lines stand lower on the call screen than the caller's.
constexpr Vec3 kOwnLinePlace{0, -176, 0};
constexpr Vec3 kOtherLinePlace{0, 124, 0};
// Room around the line: the speaker's name above it and the card's edge below.
constexpr float kLinePadding = 148;
// What the phone's clock reads in the story's day and in its night.
constexpr std::string_view kDayClock = "10:24";
constexpr std::string_view kNightClock = "21:47";

}  // namespace

void PhoneView::Init() {
  letter_ = FindDeep("letter");
  voice_ = FindDeep("voice");
  voiceContent_ = FindDeep("voiceContent");
  content_ = FindDeep("content");
  nodeTemplate_ = FindDeep("nodeItem");
  pickBtn_ = FindDeep("pickBtn");
  optionsObj_ = letter_->Find("options");
  // The chat's message template has a bubble of the same name; the call's own lies under its line panel.
  dialogueBg_ = voiceContent_->Find("dialogueBg");
  voiceBg_ = FindDeep<RawImage>("voiceBg");
  headImg_ = FindDeep<Image>("headImg");
  nameText_ = FindDeep<Text>("nameText");
  clock_ = FindDeep<Text>("clock");
  contentText_ = FindDeep<Text>("contentText");
  voiceNameText1_ = FindDeep<Text>("voiceNameText1");
  voiceNameText2_ = FindDeep<Text>("voiceNameText2");
  animator_ = optionsObj_->Get<Animator>();
  nameText_->SetText("");
  nodeTemplate_->SetActive(false);
  optionItems_ = OptionItem::MakeAll(optionsObj_, OptionItemType::Phone);
  for (const auto& button : optionItems_) button->SetVisible(false);
  AddEvent(ConstDefine::Event_StoryPhoneShowText, [this](const std::string& text) { OnPhoneShowText(text); });
  BindSilentButton("talkBtn", [this] { OnTalkClick(); });
  BindSilentButton("pickBtn", [this] { ShowVoiceContent(); });
  BindSilentButton("dialogueBgBtn", [this] { OnVoiceClick(); });
}

void PhoneView::OnClose() {
  nodeItemList_.clear();
  BaseWindow::OnClose();
}

bool PhoneView::IsBranch(const BookNode& node) const {
  return node.m_data.optionType == OptionType::Branch;
}

bool PhoneView::ParkNode(const NodePtr& node) {
  if (nextNode_ || !isAutoPlayNext_ || letter_ == nullptr || !letter_->IsActive()) return false;
  nextNode_ = node;
  isCanClose_ = true;
  return true;
}

void PhoneView::LetThrough(std::vector<Ref<Node>> controls) {
  FindDeep("dim")->GetOrAdd<TouchPassage>()->SetOpenings(std::move(controls));
}

void PhoneView::ShowNode(const NodePtr& node) {
  ShowMessage(node);
  if (std::exchange(isTapAhead_, false)) OnTalkClick();
}

void PhoneView::ShowMessage(const NodePtr& node) {
  clock_->SetText(node->dayOrNight != 0 ? kNightClock : kDayClock);
  letter_->SetActive(true);
  voice_->SetActive(false);
  isShowOption_ = false;
  isAnswered_ = false;
  if (nodeItemList_.empty()) ShowEarlierMessages(*node);
  const NodeItem* previous = nodeItemList_.empty() ? nullptr : nodeItemList_.back().get();
  const int previousRole = previous ? previous->RoleId() : -1;
  auto item = std::make_unique<NodeItem>(RTemplate::Instantiate(nodeTemplate_), content_, node);
  item->UpdateHeadIcon(node->m_data.role);
  NodeItem& current = *item;
  nodeItemList_.push_back(std::move(item));
  current.UpdateText(node->m_data.content);
  // A message that carries replies always offers them; it never goes on unanswered.
  if (IsBranch(*node)) {
    clickLock_ = false;
    // A reply yet to be chosen has no words of its own: its bubble waits for them.
    if (!node->m_data.content.empty()) current.Show();
    AddTimer(kScrollDelay, [this] { ScrollToEnd(); });
    isAutoPlayNext_ = false;
    return ShowOption();
  }
  if (current.IsOwn()) {
    clickLock_ = false;
    if (!isAutoPlayNext_) current.Show();
    AddTimer(kScrollDelay, [this] { ScrollToEnd(); });
    if (animator_->GetNode().IsActive()) animator_->Play("optionAnimaReverse");
    return;
  }
  clickLock_ = true;
  if (previous && previousRole == node->m_data.role) current.ShowWrite();
  nameText_->SetText(node->GetRoleName());
  const auto arrive = [this, node] {
    nodeItemList_.back()->Show();
    AddTimer(kScrollDelay, [this] { ScrollToEnd(); });
    isAutoPlayNext_ = true;
    CompleteOnce(node);
  };
  if (nodeItemList_.size() == 1) return arrive();
  AddTimer(kMessageDelay, arrive);
}

// A chat opened in its middle, as when reading resumes on it, first shows the messages of its paragraph that came
// before, as already read.
void PhoneView::ShowEarlierMessages(const BookNode& node) {
  const StoryModel::StoryBook* book = CurrentBook();
  const StoryModel::BookChapter* chapter = book ? book->FindChapter(book->currentChapter) : nullptr;
  const StoryModel::BookParagraph* paragraph = chapter ? chapter->FindParagraph(node.m_data.paragraphId) : nullptr;
  if (!paragraph) return;
  const auto at =
      std::ranges::find_if(paragraph->nodeList, [&node](const NodePtr& each) { return each.get() == &node; });
  auto first = at;
  while (first != paragraph->nodeList.begin() && (*std::prev(first))->m_data.sayEffect == SayEffectType::PhoneLetter)
    --first;
  for (auto each = first; each != at; ++each) {
    const NodePtr& earlier = *each;
    if (earlier->m_data.content.empty()) continue;
    auto item = std::make_unique<NodeItem>(RTemplate::Instantiate(nodeTemplate_), content_, earlier);
    item->UpdateHeadIcon(earlier->m_data.role);
    item->UpdateText(earlier->m_data.content);
    item->Show();
    if (item->IsOwn()) {
      item->ShowRead();
    } else {
      nameText_->SetText(earlier->GetRoleName());
    }
    nodeItemList_.push_back(std::move(item));
  }
}

void PhoneView::OnTalkClick() {
  if (nodeItemList_.empty()) return;
  NodeItem& current = *nodeItemList_.back();
  const NodePtr node = current.GetBookNode();
  // The newest message has been handed back and the next is on its way: the tap is for that one.
  if (!isCanClose_ && (!node->IsPlaying() || isAnswered_)) {
    isTapAhead_ = true;
    return;
  }
  if (IsBranch(*node)) return ShowOption();
  if (nodeItemList_.size() == 1 && !isCanClose_) return CompleteOnce(node);
  if (isAutoPlayNext_ && current.IsOwn()) {
    current.Show();
    AddTimer(kScrollDelay, [this] { ScrollToEnd(); });
    isAutoPlayNext_ = false;
    return;
  }
  if (isCanClose_) return Leave();
  if (std::exchange(clickLock_, true)) return;
  current.Show();
  AddTimer(kScrollDelay, [this] { ScrollToEnd(); });
  clickLock_ = false;
  ShowReadLater();
  CompleteOnce(node);
}

// A message is handed back once, however often the chat is tapped.
void PhoneView::CompleteOnce(const NodePtr& node) {
  if (std::exchange(completed_, node) == node) return;
  node->Complete();
}

// The parked node is handed back while this window still holds it, so that it cannot be parked a second time.
void PhoneView::Leave() {
  const NodePtr parked = nextNode_;
  isCanClose_ = false;
  if (parked) Bus::Publish(ConstDefine::Event_StoryNodePlay, parked);
  nextNode_.reset();
  Close();
}

void PhoneView::ShowOption() {
  if (std::exchange(isShowOption_, true)) return;
  clickLock_ = true;
  optionsObj_->SetActive(true);
  animator_->Play("optionAnima");
  const NodePtr node = nodeItemList_.back()->GetBookNode();
  const std::vector<std::string> texts = ChoiceTexts(*node);
  const std::vector<std::string> params = ChoiceParams(*node);
  const int count = texts.empty() || params.empty()
                        ? 0
                        : static_cast<int>(std::min({texts.size(), params.size(), optionItems_.size()}));
  const ReadingPlace place = CurrentPlace();
  for (int k = 1; k <= static_cast<int>(optionItems_.size()); ++k) {
    OptionItem& button = *optionItems_[k - 1];
    button.SetVisible(k <= count);
    if (k > count) continue;
    const PayNodeData row =
        PayManager::GetPayNodeData(place.bookId, place.chapter, node->m_data.paragraphId, node->m_data.number, k);
    const bool paid =
        PayManager::Instance().IsPayNode(place.bookId, place.chapter, node->m_data.paragraphId, node->m_data.number, k);
    button.SetText(texts[k - 1]);
    button.SetParam(node->m_data.optionType, params[k - 1], node);
    button.SetPay(row.diamond, TicketPrice(row.diamond, row.isExchange), paid);
  }
}

void PhoneView::OnPhoneShowText(const std::string& text) {
  if (nodeItemList_.empty()) return;
  for (const auto& button : optionItems_) button->SetVisible(false);
  NodeItem& current = *nodeItemList_.back();
  isAnswered_ = true;
  current.UpdateText(text);
  current.Show();
  AddTimer(kScrollDelay, [this] { ScrollToEnd(); });
  ShowReadLater();
}

// The newest message is marked read a moment later, even when the next one has come in by then.
void PhoneView::ShowReadLater() {
  const std::size_t newest = nodeItemList_.size() - 1;
  AddTimer(kReadDelay, [this, newest] {
    if (newest < nodeItemList_.size()) nodeItemList_[newest]->ShowRead();
  });
}

void PhoneView::ScrollToEnd() {
  if (const auto scroll = FindDeep<ScrollMoveComponent>("scroll")) scroll->ScrollToEnd(kScrollSpeed);
}

void PhoneView::ShowVoice(const NodePtr& node) {
  m_bookNode = node;
  isTapAhead_ = false;
  if (isInitVoice_) return ShowVoiceNode(node);
  ShowCaller(*node);
  pickBtn_->SetActive(true);
  letter_->SetActive(false);
  voice_->SetActive(true);
  voiceContent_->SetActive(false);
  AddTimer(kScrollDelay, [this] {
    voiceBg_->SetTexture(RTexture::Instance().LoadWebp("img_phone_call"));
    voiceBg_->SetEnabled(true);
    voiceBg_->GetNode().SetLocalScale(Vec3(kRingingScale, kRingingScale, 1));
    voiceBg_->GetNode().SetLocalPosition(Vec3(0, kRingingY, 0));
    Tween::Shake(voiceBg_->GetNode(), Vec3(kRingStrength, kRingStrength, 0), kRingSeconds,
                 kRingVibrations / kRingSeconds);
    isInitVoice_ = true;
  });
}

void PhoneView::ShowVoiceContent() {
  if (std::exchange(isShowVoiceContent_, true)) return;
  voiceBg_->GetNode().Find("icon")->SetActive(false);
  Tween::Scale(voiceBg_->GetNode(), 1, kAnswerSeconds);
  Tween::MoveLocalY(voiceBg_->GetNode(), 0, kAnswerSeconds);
  pickBtn_->SetActive(false);
  AddTimer(kAnswerSeconds, [this] {
    voiceContent_->SetActive(true);
    if (m_bookNode) ShowVoiceNode(m_bookNode);
  });
}

// Who calls shows while it rings, and stays for the whole call.
void PhoneView::ShowCaller(const BookNode& node) {
  const RoleData caller =
      ConfigManager::Instance().GetRoleDataById(StringUtils::LeadingInt(node.m_data.functionTagParams));
  voiceNameText1_->SetText(caller.name);
  if (!std::exchange(isSetHeadIcon_, true)) {
    headImg_->SetSprite(RTexture::Instance().LoadSprite(caller.headIcon.empty() ? kDefaultCaller : caller.headIcon));
  }
}

void PhoneView::ShowVoiceNode(const NodePtr& node) {
  const RoleData speaker = ConfigManager::Instance().GetRoleDataById(node->m_data.role);
  ShowCaller(*node);
  const bool own = speaker.roleType == RoleType::Main;
  // Turned with the card, the name keeps to the card's outer corner on either side.
  voiceNameText2_->SetAlignment(own ? Alignment::Right : Alignment::Left);
  // The heroine goes by the name the player gave her, as in the reader's own cards.
  const std::string heading = node->GetRoleName();
  voiceNameText2_->SetText(heading.empty() ? kNamelessHeroine : std::string_view(heading));
  const Vec3 side = own ? Vec3(-1, 1, 1) : Vec3(1, 1, 1);
  dialogueBg_->SetLocalScale(side);
  dialogueBg_->SetLocalPosition(own ? kOwnLinePlace : kOtherLinePlace);
  voiceNameText2_->GetNode().SetLocalScale(side);
  contentText_->GetNode().SetLocalScale(side);
  FitLineCard(node->m_data.content);
  const std::string name = ReaderStage::MainRoleName();
  typing_.Stop();
  isCanPlayNextVoice_ = false;
  typing_ =
      StartRoutine(*this, PlayDialogue(ReplaceName(node->m_data.content, name.empty() ? kNamelessHeroine : name)));
}

// The card grows with the line, measured before the name is put in as the line itself is.
void PhoneView::FitLineCard(std::string_view line) {
  contentText_->SetText(line);
  const float height = contentText_->PreferredHeight();
  contentText_->GetNode().Rect().SetHeight(height);
  dialogueBg_->Rect().SetHeight(height + kLinePadding);
}

Routine PhoneView::PlayDialogue(std::string line) {
  const Ref<Text> text = contentText_;
  text->SetText(line);
  text->SetVisibleCharacters(0);
  const int characters = text->CharacterCount();
  const float total = TypingSeconds(characters);
  for (float elapsed = 0; elapsed < total;) {
    elapsed += Time::UnscaledDelta();
    text->SetVisibleCharacters(TypedCharacters(elapsed, total, characters));
    co_await NextFrame();
  }
  text->SetVisibleCharacters(Text::kAllCharacters);
  isCanPlayNextVoice_ = true;
}

void PhoneView::OnVoiceClick() {
  if (!isShowVoiceContent_) return ShowVoiceContent();
  if (!std::exchange(isCanPlayNextVoice_, false)) return;
  if (!isCanClose_) {
    return CompleteOnce(m_bookNode);
  }
  Leave();
}

}  // namespace Zorvik::UI

#include <algorithm>
#include <array>

#include "core/resource/RTexture.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "match3/props/effects/EffectManager.h"
#include "story/model/BookNode.h"
#include "story/reader/DialogueText.h"
#include "story/reader/StoryView.h"

namespace Zorvik::UI {
namespace {

using StoryModel::BookNode;
using StoryModel::OptionType;
using StoryModel::SayEffectType;

/// How a role's mood shows: the tint of the glow behind it and of the shade below, its animation and an effect.
struct Mood {
  Color glow;
  Color shade;
  std::string_view animation;
  std::string_view effect;
};

constexpr Color Rgb(int r, int g, int b) {
  return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255, 1};
}

const std::array kMoods = {
    Mood{Rgb(153, 164, 176), Rgb(0, 27, 81), "idle", ""},
    Mood{Rgb(242, 240, 70), Rgb(158, 74, 0), "smile", ""},
    Mood{Rgb(255, 168, 0), Rgb(192, 23, 0), "laugh", "effect_emotion_happy"},
    Mood{Rgb(255, 0, 0), Rgb(0, 0, 0), "angry", "effect_emotion_angry"},
    Mood{Rgb(78, 78, 146), Rgb(0, 0, 0), "sad", "effect_emotion_sad"},
    Mood{Rgb(0, 194, 23), Rgb(0, 0, 0), "surprise", ""},
    Mood{Rgb(255, 138, 165), Rgb(211, 0, 0), "shy", "effect_emotion_shy"},
    Mood{Rgb(17, 118, 151), Rgb(0, 34, 52), "crying", "effect_emotion_sad"},
};

constexpr Color WithAlpha(Color color, float alpha) {
  color.a = alpha;
  return color;
}

/// Blink, shaking and thinking have no mood of their own: they keep what shows.
const Mood* MoodOf(int emotion) {
  return emotion >= 0 && emotion < static_cast<int>(kMoods.size()) ? &kMoods[emotion] : nullptr;
}

constexpr int kAstonished = 5;
constexpr float kTintSeconds = 0.5f;
constexpr float kEmotionLead = 0.2f;
constexpr float kTypingLead = 0.3f;
constexpr float kFirstSlideDelay = 0.1f;
constexpr float kFirstSlide = 150;
// Above the text, and below it room for the card's drawn edge and the tap marker.
constexpr float kCardPadding = 120;
constexpr float kCardMinHeight = 150;
constexpr float kCardWidth = 964;
constexpr float kOptionsGap = 40;
constexpr float kChoicesBottomMargin = 40;
// The name tab: its margin on either side of the name, and its width for a short name and for the longest one.
constexpr float kNameTabMargin = 30;
constexpr float kNameTabMinWidth = 260;
constexpr float kNameTabMaxWidth = 844;
constexpr Vec2 kEffectPlace{189, 47};
constexpr float kEffectScale = 0.9f;
constexpr float kShakeSeconds = 0.7f;
constexpr float kShakeStrength = 30;
constexpr float kShakeVibrations = 8;
// Beside the narration card's corner, or low on the screen once the card is folded away.
constexpr Vec2 kPickShown{410, 578};
constexpr Vec2 kPickFolded{410, 90};
// The question's plate: room above and below its lines, and its height for a single short line.
constexpr float kQuestionPadding = 70;
constexpr float kQuestionMinHeight = 140;

bool UsesNarration(const BookNode& node) {
  return !node.isHaveRole() || node.m_data.isShowBody;
}

}  // namespace

std::string StoryView::LineOf(const BookNode& node) const {
  return WithGivenName(node.m_data.content, ReaderStage::MainRoleName());
}

void StoryView::ShowDiague() {
  const BookNode& node = *bookNode;
  const float open = dialogueClipLength_;
  pickDialogueBtn->SetActive(node.m_data.dialguePos == 0 && node.m_data.isShowBody &&
                             node.m_data.optionType != OptionType::SetName);
  UpdateTextHeight();
  if (!m_isNotPackUpDialogue) ApplyCardHeight(cardHeight_);
  if (UsesNarration(node)) {
    OpenNarrationCard();
  } else {
    OpenRoleCard();
  }
  talkTextComponent->SetText("");
  noRoleTalkTextComponent->SetText("");
  AddTimer(std::max(open - kEmotionLead, 0.0f), [this] { PlayEmotion(); });
  AddTimer(std::max(open - kTypingLead, 0.0f), [this] { StartTyping(); });
  if (quickReadTimer) RemoveTimer(quickReadTimer);
  quickReadTimer = AddTimer(open, [this] {
    isCanQuickRead = true;
    quickReadTimer = {};
    if (isTalkingOver) m_clickLock = false;
  });
}

void StoryView::OpenNarrationCard() {
  headBg->GetNode().SetActive(false);
  dialogueNoRoleObj->SetActive(true);
  UpdatePickDialogueBtn();
  noRoleStartLogueController->Play("noRole_startDialogueAnima");
  AddTimer(dialogueClipLength_, [this] {
    noRoleOptionAnimaController->Play("optionAnima");
    ShowOptionButtons(optionItems2);
  });
}

void StoryView::OpenRoleCard() {
  const BookNode& node = *bookNode;
  stage_.ShowSpeaker(node, m_isNotPackUpDialogue);
  headBg->GetNode().SetActive(stage_.HasSpeaker());
  dialogueObj->SetActive(true);
  SetDialogueDirection(node.m_data.dialguePos);
  if (!isFirstPlayEndNode && node.m_data.optionType == OptionType::None) {
    const float x = node.m_data.dialguePos == 1 ? kFirstSlide : -kFirstSlide;
    AddTimer(kFirstSlideDelay, [this, x] { SlideBackground(x, true); });
  }
  if (m_isNotPackUpDialogue) {
    const Ref<Image> body = dialogueBgBodyImg;
    const float from = body->GetNode().Rect().Size().y;
    const float fromLift = dialogueObj->Rect().AnchoredPosition().y - roleCardY_;
    const float toLift = cardLift_;
    Tween::Value(*this, 0.0f, 1.0f, std::max(dialogueClipLength_ - kEmotionLead, 0.01f), [=, this](float t) {
      body->GetNode().Rect().SetHeight(std::lerp(from, cardHeight_, t));
      PlaceCards(std::lerp(fromLift, toLift, t));
    }).OnComplete(*this, [this] { OnRoleCardOpened(true); });
  } else if (node.m_data.sayEffect == SayEffectType::Bubble) {
    ShowThought();
    AddTimer(dialogueClipLength_, [this] { OnRoleCardOpened(false); });
  } else {
    startLogueController->Play("startDialogueAnima");
    AddTimer(dialogueClipLength_, [this] { OnRoleCardOpened(false); });
  }
  const std::string name = node.GetRoleName();
  ShowSpeakerName(name.empty() ? kNamelessHeroine : UpperCase(name));
}

// The tab grows with the name, from the card's corner inwards, so that the name keeps its size.
void StoryView::ShowSpeakerName(std::string_view name) {
  nameText->SetText(name);
  const float width = std::clamp(nameText->PreferredWidth() + 2 * kNameTabMargin, kNameTabMinWidth, kNameTabMaxWidth);
  dialogueBgTopImg->GetNode().Rect().SetWidth(width);
}

// A thought is drawn as a cloud of its own.
void StoryView::ShowThought() {
  dialogueBgBodyImg->SetSprite(RTexture::Instance().LoadSprite("img_talk_bubble"));
  startLogueController->Play("bubble");
}

void StoryView::OnRoleCardOpened(bool restartChoices) {
  if (bookNode->m_data.sayEffect != SayEffectType::Bubble) {
    dialogueBgBodyImg->SetSprite(RTexture::Instance().LoadSprite("img_talk_k_body"));
    dialogueBgTopImg->SetSprite(RTexture::Instance().LoadSprite("img_talk_k_top_left"));
  } else if (restartChoices) {
    // The card stayed open from a spoken line: the thought's cloud comes now.
    ShowThought();
  }
  if (restartChoices) {
    // Switched off and on, the choices' animation starts over.
    optionsObj->SetActive(false);
    optionsObj->SetActive(true);
  }
  optionAnimaController->Play("optionAnima");
  ShowOptionButtons(optionItems);
}

void StoryView::SetDialogueDirection(int pos) {
  const Vec3 scale = pos == 1 ? Vec3(1, 1, 1) : Vec3(-1, 1, 1);
  dialogueObj->SetLocalScale(scale);
  // Turned back, the texts and choices read as they should on a mirrored card.
  for (Node* node : {&talkTextComponent->GetNode(), &nameText->GetNode(), &*optionsObj}) node->SetLocalScale(scale);
}

void StoryView::UpdateTextHeight() {
  const std::string line = LineOf(*bookNode);
  for (const Ref<Text>& text : {talkTextComponent, noRoleTalkTextComponent}) {
    text->SetWrap(true);
    text->SetText(line);
  }
  const bool narration = UsesNarration(*bookNode);
  const float lineHeight = (narration ? noRoleTalkTextComponent : talkTextComponent)->PreferredHeight();
  cardHeight_ = std::max(lineHeight + kCardPadding, kCardMinHeight);
  const float optionsTop = -(cardHeight_ + kOptionsGap);
  for (const Ref<Node>& options : {optionsObj, optionsNoRoleObj}) {
    options->Rect().SetAnchoredPosition({0, optionsTop});
  }
  // Choices hang below the card; a long list lifts the card so that its last choice stays on the screen.
  const Ref<Node>& card = narration ? dialogueNoRoleObj : dialogueObj;
  const float choicesBottom =
      (narration ? narrationCardY_ : roleCardY_) + card->Rect().LocalRect().max.y + optionsTop - ChoicesHeight();
  cardLift_ = std::max(0.0f, kChoicesBottomMargin - choicesBottom);
}

void StoryView::ApplyCardHeight(float height) {
  for (const Ref<Image>& card : {dialogueBgBodyImg, noRoleBg}) card->GetNode().Rect().SetSize({kCardWidth, height});
  PlaceCards(cardLift_);
}

void StoryView::PlaceCards(float lift) {
  dialogueObj->Rect().SetAnchoredPosition({0, roleCardY_ + lift});
  dialogueNoRoleObj->Rect().SetAnchoredPosition({0, narrationCardY_ + lift});
  UpdatePickDialogueBtn();
}

void StoryView::PlayEmotion() {
  const BookNode& node = *bookNode;
  const int emotion = node.m_data.emotion;
  if (const Mood* mood = MoodOf(emotion)) {
    // The tints keep each picture's own opacity.
    Tween::Tint(headBg, WithAlpha(mood->glow, headBg->Alpha()), kTintSeconds);
    Tween::Tint(headShadow, WithAlpha(mood->shade, headShadow->Alpha()), kTintSeconds);
    if (stage_.HasSpeaker() && (emotion != lastEmotion || node.m_data.role != lastRoleId)) {
      stage_.PlaySpeaker(mood->animation);
    }
    if (!mood->effect.empty()) {
      expressEffect = EffectManager::Instance().Play2DEffect(mood->effect, stage_.SpeakerPlace(), UiType.uiLayer, 0, 1);
      if (expressEffect) {
        expressEffect->SetLocalScale(kEffectScale);
        expressEffect->SetLocalPosition(kEffectPlace);
      }
    }
  }
  lastEmotion = emotion;
  lastRoleId = node.m_data.role;
  if (node.m_data.sayEffect == SayEffectType::Shake) RoleHeadDoShake();
}

void StoryView::RoleHeadDoShake() {
  Tween::Shake(renderImg, Vec3(kShakeStrength, kShakeStrength, 0), kShakeSeconds, kShakeVibrations / kShakeSeconds);
  if (bookNode->m_data.emotion == kAstonished) stage_.HighlightSpeaker();
}

void StoryView::StartTyping() {
  routine_dialogue.Stop();
  const Ref<Text> target = UsesNarration(*bookNode) ? noRoleTalkTextComponent : talkTextComponent;
  routine_dialogue = StartRoutine(*this, PlayDialogue(LineOf(*bookNode), target));
}

// The whole line is laid out at once and shown a character at a time, so words never jump from one row to the next
// and a long line costs no more a frame than a short one.
Routine StoryView::PlayDialogue(std::string line, Ref<Text> component) {
  component->SetText(line);
  component->SetVisibleCharacters(0);
  const int characters = component->CharacterCount();
  const float total = TypingSeconds(characters);
  for (float elapsed = 0; elapsed < total;) {
    elapsed += Time::UnscaledDelta();
    component->SetVisibleCharacters(TypedCharacters(elapsed, total, characters));
    co_await NextFrame();
  }
  component->SetVisibleCharacters(Text::kAllCharacters);
  if (isCanQuickRead) m_clickLock = false;
  isTalkingOver = true;
}

void StoryView::ShowQuestion() {
  const std::string line = LineOf(*bookNode);
  if (line.empty()) return HideQuestion();
  questionText->SetWrap(true);
  questionText->SetText(line);
  questionObj->Rect().SetHeight(std::max(questionText->PreferredHeight() + kQuestionPadding, kQuestionMinHeight));
  // Switched off and on, its fade plays from the start.
  questionObj->SetActive(false);
  questionObj->SetActive(true);
  // The scene's name, shown a while after the picture changes, stands where the question does: it gives way, and so
  // does the jump offer, which the panel's dim would cover.
  sceneDescGroup->GetNode().SetActive(false);
  HoldJump();
}

void StoryView::HideQuestion() {
  questionObj->SetActive(false);
  sceneDescGroup->GetNode().SetActive(true);
  ResumeJump();
}

void StoryView::UpdatePickDialogueBtn() {
  const bool shown = dialogueNoRoleObj->IsActive();
  pickDialogueBtn->Rect().SetAnchoredPosition(shown ? kPickShown + Vec2(0, cardLift_) : kPickFolded);
  pickDialogueBtn->Find("pickImg")->SetActive(!shown);
  pickDialogueBtn->Find("downImg")->SetActive(shown);
}

void StoryView::SetDialogueSpeed(float speed) {
  for (const Ref<Animator>& animator :
       {startLogueController, noRoleStartLogueController, optionAnimaController, noRoleOptionAnimaController}) {
    animator->SetSpeed(speed);
  }
}

}  // namespace Zorvik::UI

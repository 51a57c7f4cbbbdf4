/*
 * Plays a greeting: the character slides in, a bubble types its line, and a tap then leads to the
 * level start. CreateRoleModel has to run before PlayEnterAnim, which binds the model it made. The
 * typing routine sets mIsTalkingOver when it finishes, and until then OnClickMaskBtn ignores taps.
 * The line is broken by Wrap and timed by TypingSeconds, which hold no state of the window.
 */
#include "level/intro/UIWelcome2Eliminate.h"

#include <algorithm>

#include "characters/RoleManager.h"
#include "characters/RoleObject.h"
#include "core/app/GameDriver.h"
#include "core/resource/RTexture.h"
#include "engine/base/Strings.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/text/Text.h"
#include "level/EliminateManager.h"
#include "level/GoEliminateOriginType.h"
#include "level/role/RoleModel.h"
#include "ui/window/UIManager.h"
#include "ui/window/UIRoot.h"

namespace Zorvik::UI {
namespace {

const RegisterComponent<UIWelcome2Eliminate> kRegistration("UIWelcome2Eliminate");

constexpr int kMainRole = 1;
constexpr int kKeptLook = -1;
// The render rig frames the whole figure; a little smaller keeps the head in sight beside the bubble.
constexpr float kRoleScale = 0.9f;
constexpr float kEnterSeconds = 0.4f;
constexpr float kRoleEnteredX = -280;
constexpr float kRoleLeftX = -1580;
constexpr float kBubbleLeftX = -1300;
constexpr float kTalkDelay = 0.35f;
constexpr float kHideSeconds = 0.8f;
constexpr float kLeaveDelay = 0.5f;
constexpr float mMaxDialogueTime = 0.8f;
constexpr float mMinTotalDialogueTime = 0.2f;
constexpr float kCharactersForLongest = 100;

// Counts UTF-8 characters, not bytes, by skipping continuation bytes, whose top two bits are 10.
// An "é" is stored as C3 A9: C3 counts, A9 does not, so the result is 1.
int CharacterCount(std::string_view text) {
  return static_cast<int>(
      std::ranges::count_if(text, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

void UIWelcome2Eliminate::Init() {
  selfGroup_ = GetNode().Get<CanvasGroup>();
  role_ = FindDeep<RawImage>("Role");
  dialogueObj_ = FindDeep("DialogueObj");
  talkTextComponent_ = FindDeep<Text>("talkTextComponent");
  testText_ = FindDeep<Text>("testText");
  Node& role = role_->GetNode();
  role.Rect().SetSizeDelta(UIRoot::uiSize);
  role.SetLocalScale(kRoleScale /
                     (UIRoot::currentAdapt * UIRoot::ReferenceScreenWidth / UIRoot::ReferenceScreenHeight));
  BindSilentButton("ClickMaskBtn", [this] { OnClickMaskBtn(); });
  FindDeep<RawImage>("BgImg")->SetTexture(RTexture::Instance().LoadWebp("elimate_bg", false));
}

void UIWelcome2Eliminate::OnShow() {
  EliminateManager::Instance().ShowWelcomeWndHandle();
}

void UIWelcome2Eliminate::OnClose() {
  BaseWindow::OnClose();
  // There is no model when the window closes without CreateRoleModel having run.
  if (mRole) mRole->Dispose();
}

void UIWelcome2Eliminate::CreateRoleModel() {
  RoleManager& roles = RoleManager::Instance();
  roles.DestroyRoleModel();
  mRole = roles.CreateRoleModelRenderTexture(role_, kMainRole, kKeptLook, kKeptLook, kKeptLook);
}

void UIWelcome2Eliminate::PlayEnterAnim() {
  EliminateManager::Instance().BindRole(std::make_shared<RoleModel>(mRole));
  Tween::MoveAnchored(role_->GetNode(), {kRoleEnteredX, role_->GetNode().Rect().AnchoredPosition().y}, kEnterSeconds);
  // The bubble waits for the fade to end and the typing for another 0.35 s, so the first letters
  // come about 0.75 s after the call.
  Tween::Fade(role_, 1.f, kEnterSeconds).OnComplete(*this, [this] {
    dialogueObj_->SetActive(true);
    AddTimer(kTalkDelay, [this] { StartRoutine(*this, PlayDialogue(std::string(CONTENT), talkTextComponent_)); });
  });
}

void UIWelcome2Eliminate::PlayHideAnim(float duration, std::function<void()> onCompleted) {
  Node& role = role_->GetNode();
  Tween::MoveAnchored(role, {kRoleLeftX, role.Rect().AnchoredPosition().y}, duration);
  if (selfGroup_) Tween::Fade(selfGroup_, 0.f, duration);
  // All three tweens last equally long, so the bubble's completion stands for the whole exit. An
  // empty callback is allowed.
  Tween::MoveAnchored(*dialogueObj_, {kBubbleLeftX, dialogueObj_->Rect().AnchoredPosition().y}, duration)
      .OnComplete(*this, [onCompleted = std::move(onCompleted)] {
        if (onCompleted) onCompleted();
      });
}

void UIWelcome2Eliminate::OnClickMaskBtn() {
  // The order of the tests matters: a tap during the typing stops at the first one and leaves
  // isLeaving_ unset, so a later tap still works. Once the line is over, the first tap sets the
  // flag and further taps do nothing.
  if (!mIsTalkingOver || std::exchange(isLeaving_, true)) return;
  PlayHideAnim(kHideSeconds, {});
  // The level start outlives this window, which it closes.
  After(GameDriver::Instance(), kLeaveDelay,
        [] { GameDriver::Instance().GotoGame(GoEliminateOriginType::HallView_home, false); });
}

// Fills each row greedily and overwrites the text of `measure` as it goes. If "aaa bbb" fits but
// "aaa bbb ccc" does not, the result is "aaa bbb \nccc ": every word keeps a trailing space, and
// the break goes before the word that overflowed. A line without at least two words comes back
// unchanged.
std::string UIWelcome2Eliminate::Wrap(std::string_view line, Text& measure, float width) {
  const std::vector<std::string_view> words = Split(line, ' ');
  if (words.size() < 2) return std::string(line);
  std::string current;
  std::string wrapped;
  for (const std::string_view word : words) {
    current += word;
    // Measured before the space is added, so a trailing space does not count towards the width.
    measure.SetText(current);
    current += ' ';
    if (measure.PreferredWidth() > width) {
      current = std::string(word) + ' ';
      wrapped += '\n';
    }
    wrapped += word;
    wrapped += ' ';
  }
  return wrapped;
}

float UIWelcome2Eliminate::TypingSeconds(int characters) {
  const float share = std::clamp(static_cast<float>(characters) / kCharactersForLongest, 0.f, 1.f);
  return mMinTotalDialogueTime + share * (mMaxDialogueTime - mMinTotalDialogueTime);
}

// The text and the label are taken by value so that the routine owns them while it is suspended
// between frames.
Routine UIWelcome2Eliminate::PlayDialogue(std::string str, Ref<Text> component) {
  component->SetText("");
  const float width = component->GetNode().Rect().Size().x;
  if (testText_) str = Wrap(str, *testText_, width);
  component->SetText(str);
  // Counted after wrapping, since the spaces and line breaks that Wrap adds are part of the text
  // being revealed.
  const int length = CharacterCount(str);
  const float total = TypingSeconds(length);
  for (float elapsed = 0; elapsed < total; co_await NextFrame()) {
    elapsed += Time::UnscaledDelta();
    // The last frame can overshoot, hence the clamp: 0.55 s into a 0.5 s line of 50 characters
    // would ask for 55.
    component->SetVisibleCharacters(std::clamp(static_cast<int>(elapsed / total * length), 0, length));
  }
  component->SetVisibleCharacters(Text::kAllCharacters);
  mIsTalkingOver = true;
}

}  // namespace Zorvik::UI

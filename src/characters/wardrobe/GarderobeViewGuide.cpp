// The wardrobe's guide: the first visit points at the puzzles, the second tells the player to dress.

#include <algorithm>
#include <cmath>

#include "characters/RoleItem.h"
#include "characters/RoleObject.h"
#include "characters/wardrobe/GarderobeManager.h"
#include "characters/wardrobe/GarderobeView.h"
#include "core/save/CommonServerData.h"
#include "core/timer/TimerManager.h"
#include "engine/animation/skeleton/SkeletonGraphic.h"
#include "engine/base/Strings.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/text/Text.h"
#include "match3/props/effects/EffectManager.h"
#include "ui/widgets/TouchCheck.h"

namespace Zorvik {

namespace {

constexpr float kBodyWidth = 964;
constexpr float kBodyPadding = 75;
constexpr float kBodyMinHeight = 150;
constexpr float kCharactersPerSecond = 100;
constexpr float kModelSlide = 20;
constexpr float kSlideSeconds = 0.5f;
constexpr float kFirstLineDelay = 0.7f;
constexpr std::string_view kHandEffect = "effect_guide_hand";
constexpr std::string_view kHandAnimation = "shuangji";
constexpr int kHandOrder = 45;
// The hand is drawn for the reader's hint at this scale; at half of it, it would hide behind the level button.
constexpr float kHandScale = 80;
constexpr int kFirstVisit = 0;
constexpr int kSecondVisit = 2;

}  // namespace

void GarderobeView::UpdateTextHeight(const std::string& str) {
  // PlayDialog switches wrapping off on this same text, so it is switched on again before each
  // measurement.
  testText->SetWrap(true);
  testText->SetText(str);
  // A preferred height of 60 gives 135 with padding and is raised to 150; one of 200 gives 275.
  cacheVec2 = {kBodyWidth, std::max(testText->PreferredHeight() + kBodyPadding, kBodyMinHeight)};
}

void GarderobeView::ShowLine(int index) {
  if (index < 0 || index >= static_cast<int>(curDislogStrs.size())) return;
  // Measured before PlayDialog starts, since both use testText and the routine overwrites its
  // content and wrapping.
  UpdateTextHeight(curDislogStrs[index]);
  bodyRectTf->Rect().SetSize(cacheVec2);
  talkText->SetText("");
  StartRoutine(*this, PlayDialog(curDislogStrs[index], talkText));
}

Routine GarderobeView::PlayDialog(std::string str, Ref<Text> target) {
  isShowDialog = true;
  target->SetText("");
  const auto words = Split(str, ' ');
  // Text without a space, as in scripts that write none, skips the manual wrapping and keeps the
  // target's own wrap setting.
  if (words.size() >= 2) {
    // Wrapped by hand, so that a word never moves to the next line while it is typed.
    target->SetWrap(false);
    testText->SetWrap(false);
    const float width = target->GetNode().Rect().Size().x;
    std::string line, wrapped;
    for (const std::string_view word : words) {
      line += word;
      testText->SetText(line);
      line += ' ';
      // The line is measured with the new word but without its trailing space. At a width of 100,
      // "one two" at 70 fits, while "one two three" at 120 puts the break before "three", which
      // then starts the next line.
      if (testText->PreferredWidth() > width) {
        line = std::string(word) + ' ';
        wrapped += "\r\n";
      }
      wrapped += word;
      wrapped += ' ';
    }
    str = std::move(wrapped);
  }
  target->SetText(str);
  curDialogueTime = 0;
  const int length = target->CharacterCount();
  // 40 characters take 0.4 seconds, and 250 are capped at 1 second. An empty text gives 0, which
  // skips the loop and its division.
  const float duration = std::clamp(static_cast<float>(length) / kCharactersPerSecond, 0.0f, 1.0f);
  while (curDialogueTime < duration) {
    curDialogueTime += Time::UnscaledDelta();
    // The last frame can overshoot the duration, so the count is clamped: 0.2 of 0.4 seconds shows
    // 20 of 40 characters, and 0.45 still shows 40.
    curCharIndex = std::clamp(static_cast<int>(std::floor(curDialogueTime / duration * length)), 0, length);
    target->SetVisibleCharacters(curCharIndex);
    co_await NextFrame{};
  }
  target->SetVisibleCharacters(-1);
  isShowDialog = false;
  // Moves on only once the line is fully typed, so the next tap finds the following line, or the
  // end of the list.
  ++dialogIndex;
  // On the first visit the last line leads on to the level button by itself, without a tap.
  if (dialogIndex >= static_cast<int>(curDislogStrs.size()) && CommonData().openGarderobeCount == kFirstVisit) {
    EndFirstLine();
  }
}

Routine GarderobeView::ShowAppearanceGuide(std::function<void()> onComplete) {
  co_await NextFrame{};
  if (onComplete) onComplete();
}

void GarderobeView::SetTouchLock(bool locked) {
  // The flag stops OnColliderRole, while the two calls below stop the input at the image and at
  // the window's TouchCheck.
  isTouchLocked = locked;
  modeImage->SetRaycastTarget(!locked);
  if (auto* touch = GetNode().Get<UI::TouchCheck>()) touch->SetEnabled(!locked);
}

int GarderobeView::ModelOrder() const {
  return modeCanvas ? modeCanvas->SortingOrder() : 0;
}

void GarderobeView::SetModelOrder(int order) {
  if (modeCanvas) modeCanvas->SetSortingOrder(order);
}

void GarderobeView::StartFirstGuide() {
  curDislogStrs.insert(curDislogStrs.end(), firstGuideStrs.begin(), firstGuideStrs.end());
  PlayViewAnim("firstInGuide");
  SetTouchLock(true);
  if (RoleItem* model = GarderobeManager::Instance().CurModel()) {
    const Vec3 at = model->modelRoot->LocalPosition();
    // Starts 20 units to the left and slides back to its own x: a model at -1 goes from -21 to -1
    // in half a second.
    model->modelRoot->SetLocalPosition({at.x - kModelSlide, 0, at.z});
    Tween::MoveLocal(model->modelRoot, {at.x, 0, 0}, kSlideSeconds);
  }
  dialogIndex = 0;
  // The delay of 0.7 seconds outlasts the slide of 0.5, so the box opens when the model has
  // arrived.
  TimerManager::Instance().AddTimer(*this, kFirstLineDelay, [this] {
    dialogueObj->SetActive(true);
    ShowLine(dialogIndex);
  });
  // One above the mask keeps the model undimmed. EndFirstLine builds on this order: a mask at 10
  // puts the model at 11 and the level button at 12.
  if (roleMaskCanvas) SetModelOrder(roleMaskCanvas->SortingOrder() + 1);
}

void GarderobeView::EndFirstLine() {
  dialogBtn->GetNode().SetActive(false);
  roleMask->SetActive(false);
  gameBtnMask->SetActive(true);
  if (const Ref<Node> hand =
          EffectManager::Instance().Play2DEffect(kHandEffect, gameBtnMask, UiType.uiLayer, kHandOrder, 1)) {
    hand->SetLocalScale(kHandScale);
    hand->SetPosition(gameBtn->GetNode().Position());
    if (auto* skeleton = hand->GetInChildren<SkeletonGraphic>()) skeleton->Play(kHandAnimation, true);
  }
  Node& button = gameBtn->GetNode();
  // Adds a canvas only where there is none, so a button that already has one keeps its order.
  if (!button.Get<Canvas>()) {
    button.Add<Canvas>()->SetSortingOrder(ModelOrder() + 1);
  }
}

void GarderobeView::StartSecondGuide() {
  dialogueObj->SetActive(true);
  modeImage->SetColor(modeImage->GetColor().WithAlpha(1));
  // Has to be read before the order is raised below, because OnDialogBtnClick restores the model
  // from this value.
  origRoleImgSort = ModelOrder();
  // Dims the window around the model until the player has read the line.
  appearanceMask->SetActive(true);
  if (appearanceMaskCanvas) SetModelOrder(appearanceMaskCanvas->SortingOrder() + 1);
  SetTouchLock(true);
  curDislogStrs.insert(curDislogStrs.end(), secondGuideStrs.begin(), secondGuideStrs.end());
  dialogIndex = 0;
  ShowLine(0);
}

void GarderobeView::OnDialogBtnClick() {
  // A tap while a line is typing is dropped, so two PlayDialog routines never type into the box
  // through this button.
  if (isShowDialog) return;
  if (dialogIndex < static_cast<int>(curDislogStrs.size())) return ShowLine(dialogIndex);
  if (CommonData().openGarderobeCount != kSecondVisit) return;
  dialogueObj->SetActive(false);
  dialogBtn->GetNode().SetActive(false);
  // Runs one frame later, so the touch lock, the mask and the raised model outlast the tap that
  // closed the box.
  StartRoutine(*this, ShowAppearanceGuide([this] {
    SetTouchLock(false);
    appearanceMask->SetActive(false);
    SetModelOrder(origRoleImgSort);
  }));
}

}  // namespace Zorvik

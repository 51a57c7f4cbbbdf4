// The heroine's picture on the HUD, and her talk bubble that types itself out.

#include <algorithm>
#include <limits>
#include <optional>
#include <sstream>

#include <fmt/format.h>

#include "characters/RoleManager.h"
#include "characters/RoleObject.h"
#include "core/ConstDefine.h"
#include "core/timer/Timer.h"
#include "engine/base/Bus.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/text/Text.h"
#include "level/EliminateManager.h"
#include "level/hud/UILevelPanel.h"
#include "level/hud/UIPropItem.h"
#include "level/role/RoleModel.h"
#include "match3/board/Board.h"
#include "match3/board/CameraManager.h"
#include "match3/board/CellInfos.h"
#include "match3/board/Grid.h"
#include "match3/board/Managers.h"

namespace Zorvik::UI {
namespace {

constexpr int kGuideLineOrder = 302;
constexpr float kOpenDelay = 0.35f;
constexpr float kHideDelay = 0.2f;
/// Nearly the screen's width: the gap under the board holds one line, which at the offer line's width would be two.
constexpr float kBubbleWidth = 960;
/// The line about the out-of-moves offer, which comes while the board takes no moves, stands over the window's title,
/// beside her picture.
constexpr float kOfferBubbleWidth = 700;
constexpr Vec2 kOfferBubbleTop{-90, 855};
/// Between the bubble's edges and its text.
constexpr float kTextMargins = 72;
/// Clear of the boosters below, and of the board's frame, which runs round its cells, above.
constexpr float kBubbleMargin = 6;
constexpr float kBoardFrame = 18;
constexpr float kBubblePadding = 32;
constexpr float kBubbleLeast = 65;
constexpr float kShortestTyping = 0.2f;
constexpr float kLongestTyping = 0.8f;
constexpr float kCharactersForLongest = 100;
constexpr float kBubbleShrink = 0.2f;
constexpr float kBubblePop = 0.25f;
constexpr std::string_view kAddStepWindow = "UIAddStep";

}  // namespace

void UILevelPanel::CreateRole() {
  DisposeRole();
  EliminateManager& level = EliminateManager::Instance();
  role_ = level.CreateRoleModel(renderTexture_, level.Prepare2Level());
  if (!role_) return;
  level.BindRole(std::make_shared<RoleModel>(role_));
  level.PlayRoleAnim("idle", true, true);
}

void UILevelPanel::DisposeRole() {
  if (!role_) return;
  role_->Dispose();
  role_.reset();
  RoleManager::Instance().DestroyRoleModel();
}

void UILevelPanel::RoleTalking(RoleTalkType talkType, float showDuration, const std::string& content) {
  talk_.Reset();
  isOfferLine_ = talkType == RoleTalkType::OnAddStepGuide;
  if (isOfferLine_) {
    if (const auto canvas = dialogueObj_->Get<Canvas>()) canvas->SetSortingOrder(kGuideLineOrder);
    // The line is about the out-of-moves offer, and leaves with it.
    const std::string closing = fmt::format("{}{}", kAddStepWindow, ConstDefine::WindowOnClose);
    Bus::Subscribe(talk_, Topic<Ref<BaseWindow>>{closing}, [this] { CloseBubble(); });
  }
  DoRoleTalking(content, [this, showDuration] { After(talk_, showDuration, [this] { CloseBubble(); }); });
}

// The line stands in the drawer's way: while the drawer is open it goes under the window, dimmed with the level, so
// that it hides none of the drawer's buttons.
void UILevelPanel::LowerBubble(bool isLowered) {
  const auto canvas = dialogueObj_->Get<Canvas>();
  if (!canvas) return;
  const int underWindow = GetBaseSortingOrderByLayer(UiType.uiLayer) - 1;
  if (isLowered == (canvas->SortingOrder() == underWindow)) return;
  if (isLowered) bubbleOrder_ = canvas->SortingOrder();
  canvas->SetSortingOrder(isLowered ? underWindow : bubbleOrder_);
}

void UILevelPanel::CloseBubble() {
  if (!dialogueObj_->IsActive()) return;
  talk_.Reset();
  Tween::Scale(dialogueObj_, kBubbleShrink, kHideDelay, Ease::InBack).OwnedBy(talk_);
  After(talk_, kHideDelay, [this] { dialogueObj_->SetActive(false); });
}

void UILevelPanel::DoRoleTalking(const std::string& content, std::function<void()> onCompleted) {
  // Without the heroine there is nobody to speak.
  if (!role_) return;
  // It stays too small to see until its first words are typed: an empty bubble says nothing.
  dialogueObj_->SetActive(true);
  talkTextComponent_->SetText("");
  dialogueObj_->SetLocalScale(0);
  After(talk_, kOpenDelay, [this, content, onCompleted = std::move(onCompleted)] {
    const float width = isOfferLine_ ? kOfferBubbleWidth : kBubbleWidth;
    testText_->GetNode().Rect().SetWidth(width - kTextMargins);
    testText_->SetWrap(true);
    testText_->SetText(content);
    const float height = std::max(testText_->PreferredHeight() + kBubblePadding, kBubbleLeast);
    talkBody_->Rect().SetSize({width, height});
    PlaceBubble();
    StartRoutine(talk_, PlayDialogue(content, onCompleted));
  });
}

void UILevelPanel::OpenBubble(bool& isOpen) {
  if (std::exchange(isOpen, true)) return;
  Tween::Scale(dialogueObj_, bubbleScale_, kBubblePop, Ease::OutBack).OwnedBy(talk_);
}

// A line comes while the board already takes moves: it stands in the gap between the board and the boosters, where it
// hides neither the board nor the moves and goals above it, and shrinks to fit a gap too low for it.
void UILevelPanel::PlaceBubble() {
  const float height = talkBody_->Rect().Size().y;
  if (isOfferLine_) {
    bubbleScale_ = 1;
    return dialogueObj_->Rect().SetAnchoredPosition(kOfferBubbleTop - Vec2(0, height));
  }
  const float floor = bottomBGPosY_ + propDict_.ValueOr(Item::Hammer)->GetNode().Rect().Size().y / 2 + kBubbleMargin;
  const auto ceiling = BoardBottomY();
  const float room = ceiling ? *ceiling - kBoardFrame - floor : height;
  bubbleScale_ = std::clamp(room / height, 0.0f, 1.0f);
  dialogueObj_->Rect().SetAnchoredPosition({0, floor + (room - height * bubbleScale_) / 2});
}

std::optional<float> UILevelPanel::BoardBottomY() const {
  if (!Managers::board || Managers::board->AllGrids().empty()) return std::nullopt;
  float lowest = std::numeric_limits<float>::max();
  for (const Ref<Grid>& grid : Managers::board->AllGrids()) lowest = std::min(lowest, grid->transform->Position().y);
  const float edge = lowest - CellSize() * Managers::board->AdjustBoardRatio() / 2;
  const Vec2 screen = CameraManager::MainCamera()->WorldToScreenPoint({0, edge, 0});
  return Canvas::ScreenToLocal(GetNode(), screen).y;
}

// Breaks the text before each word that would run past the bubble, then types it in a time that grows with it.
Routine UILevelPanel::PlayDialogue(std::string str, std::function<void()> onCompleted) {
  const float width = talkTextComponent_->GetNode().Rect().Size().x;
  std::vector<std::string> words;
  for (std::istringstream in(str); in;) {
    std::string word;
    std::getline(in, word, ' ');
    if (in || !word.empty()) words.push_back(word);
  }
  std::string text = str;
  if (words.size() > 1) {
    testText_->SetWrap(false);
    std::string line, wrapped;
    for (const std::string& word : words) {
      line += word;
      testText_->SetText(line);
      line += ' ';
      if (testText_->PreferredWidth() > width) {
        line = word + ' ';
        wrapped += '\n';
      }
      wrapped += word + ' ';
    }
    text = wrapped;
  }
  talkTextComponent_->SetText(text);
  const int length = talkTextComponent_->CharacterCount();
  const float total =
      kShortestTyping + std::clamp(length / kCharactersForLongest, 0.0f, 1.0f) * (kLongestTyping - kShortestTyping);
  float typed = 0;
  bool isOpen = false;
  talkTextComponent_->SetVisibleCharacters(0);
  while (typed < total) {
    typed += Time::UnscaledDelta();
    const int shown = std::clamp(static_cast<int>(typed / total * length), 0, length);
    talkTextComponent_->SetVisibleCharacters(shown);
    if (shown > 0) OpenBubble(isOpen);
    co_await NextFrame();
  }
  talkTextComponent_->SetVisibleCharacters(-1);
  OpenBubble(isOpen);
  if (onCompleted) onCompleted();
}

}  // namespace Zorvik::UI

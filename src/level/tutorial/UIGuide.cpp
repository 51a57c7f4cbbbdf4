/*
 * Runs a level's tutorial as a queue: SetData moves a step from hsList_ into step_, OpenMask and
 * DoGuideHandAnim show it, and NextStep leaves it once the player has acted. OpenMask switches
 * board input off, while Update reads the pointer itself and checks a press or drag against the
 * step's ctrlPos before acting on the board. Masks, panel and hand are placed with the grid
 * measurement that OpenMask takes first. With no tutorial due, the same overlay waits for window
 * messages that show or hide the dim for a booster.
 */
#include "level/tutorial/UIGuide.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/animation/skeleton/SkeletonGraphic.h"
#include "engine/platform/Input.h"
#include "engine/scene/Time.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/text/Text.h"
#include "level/EliminateManager.h"
#include "level/hud/UILevelPanel.h"
#include "level/hud/UIPropItem.h"
#include "level/tutorial/HollowOutMask.h"
#include "match3/board/Board.h"
#include "match3/board/Managers.h"
#include "match3/board/file/LevelLoader.h"
#include "match3/cells/CellActions.h"
#include "match3/props/boosters/MagicPropManager.h"
#include "match3/props/input/CellInputManager.h"
#include "ui/window/UIManager.h"

namespace Zorvik::UI {
namespace {

using Match3Core::GuideType;
using Match3Core::HelpStep;
using Match3Core::LevelLoader;

const RegisterComponent<UIGuide> kRegistration("UIGuide");

constexpr std::string_view kHud = "UILevelPanel";
constexpr std::string_view kTap = "shuangji";
constexpr std::string_view kAcross = "heng";
constexpr std::string_view kDown = "shu";
constexpr float kHandNudge = 30;
constexpr float kPulseSeconds = 3;
constexpr float kFinishedLineDelay = 1;
/// The panel's height is given in grids from this row of a nine-row board.
constexpr int kPanelBaseRow = 6;
constexpr float kInfoAboveButtons = 140;
// The index is the slot number shared by propAreas_, infoObjs_ and a step's propPos, so all of
// them have to keep this order.
constexpr std::array<Item, 3> kSlotItems = {Item::Hammer, Item::Cross, Item::Glove};

Match3Core::CellInputManager* Input() {
  return Managers::cellInputManager ? Managers::cellInputManager.Get() : nullptr;
}

void AllowBoardInput(bool allow) {
  if (auto* input = Input()) input->SetAllowOperation(allow);
}

// A slot outside 0 to 2 falls back to the glove, so a step's propPos can be passed in unchecked.
Item SlotItem(int slot) {
  return slot >= 0 && slot < static_cast<int>(kSlotItems.size()) ? kSlotItems[slot] : Item::Glove;
}

/// A grid that holds a piece to press.
bool HoldsPiece(GridPosition pos) {
  if (!Managers::board || !Managers::board->IsVaildPos(pos)) return false;
  const Ref<Grid> grid = Managers::board->FindGrid(pos);
  return grid && grid->GetMiddleCell();
}

Vec2 ScreenOf(const Node& node) {
  return Canvas::LocalToScreen(node);
}

}  // namespace

void UIGuide::Init() {
  UiType.uiLayer = UILayer::Guide;
  guideMask_ = FindDeep("GuideMask");
  maskCtrl_ = FindDeep<HollowOutMask>("maskCtrl");
  templateGridMask_ = FindDeep("templateGridMask");
  cellMaskRoot_ = FindDeep("CellMaskRoot");
  propAreas_ = {FindDeep("PropArea1"), FindDeep("PropArea2"), FindDeep("PropArea3")};
  panelTrans_ = FindDeep("PanelTrans");
  content_ = FindDeep<Text>("Content");
  guideHandNode_ = FindDeep("GuideHandNode");
  hand_ = FindDeep<SkeletonGraphic>("hand");
  coverGroup_ = GetNode().Add<CanvasGroup>();
  infoObjs_ = {FindDeep("HammerInfoObj"), FindDeep("BrushInfoObj"), FindDeep("GloveInfoObj")};
  templateGridMask_->SetActive(false);
  guideHandNode_->SetActive(false);
  if (auto* input = Input()) input->selectMagicProp.Add(*this, [this](int slot) { GuideMagicProp(slot); });
}

void UIGuide::OnShow() {
  // The covers have to sit on their buttons before IntoGuide, because CreatePropMask takes a
  // cover's position and size for the hole.
  SetUIPos();
  if (EliminateManager::Instance().NeedProceedGuide()) {
    IntoGuide();
  } else {
    // These are created hidden; ShowMagicMask turns them on when a booster is armed.
    CreateBoardInnerMasks();
  }
}

void UIGuide::OnClose() {
  CloseMask();
  DoGuideHandAnim(false);
  BaseWindow::OnClose();
}

void UIGuide::OnWndMsg(UIMsgType msgType, const UIMsgParams& paramLst) {
  switch (msgType) {
    case UIMsgType::Show_Magic_Mask: return ShowMagicMask(paramLst.At<Item>(0));
    case UIMsgType::Hide_Magic_Mask: return HideMagicMask();
    default: return;
  }
}

void UIGuide::SetUIPos() {
  const auto hud = UIManager::Instance().GetWindow<UILevelPanel>(kHud);
  if (!hud) return;
  for (std::size_t slot = 0; slot < propAreas_.size(); ++slot) {
    const Ref<UIPropItem> button = hud->PropDict().ValueOr(kSlotItems[slot]);
    if (!button) continue;
    // Button and cover belong to different windows, so the position goes through screen space to
    // reach guideMask_'s own space.
    const Vec2 at = Canvas::ScreenToLocal(*guideMask_, ScreenOf(button->GetNode()));
    propAreas_[slot]->Rect().SetAnchoredPosition(at);
  }
  const float infoY = propAreas_[0]->Rect().AnchoredPosition().y + kInfoAboveButtons;
  for (const Ref<Node>& info : infoObjs_) info->Rect().SetAnchoredPosition({info->Rect().AnchoredPosition().x, infoY});
}

void UIGuide::IntoGuide() {
  // A copy, because SetData erases each step it takes; the level's own list stays whole.
  hsList_ = LevelLoader::Instance().HelpData;
  // This matters for an empty list, which leaves the board playable; with a step to show, OpenMask
  // switches input off again.
  AllowBoardInput(true);
  if (hsList_.empty()) {
    guideMask_->SetActive(false);
    return;
  }
  SetData();
  if (canOpen_ && step_.gt == GuideType::ClickMagicProp)
    EliminateManager::Instance().SetMagicPropInfinite(step_.propPos);
  OpenMask();
  DoGuideHandAnim(true);
}

// When the list is empty, canOpen_ and isOpen_ both become false. That turns the OpenMask and
// DoGuideHandAnim calls that follow in NextStep into no-ops, so callers need not ask whether the
// tutorial has ended. step_ still holds the last step then.
void UIGuide::SetData() {
  if (!hsList_.empty()) {
    step_ = hsList_.front();
    hsList_.erase(hsList_.begin());
    canOpen_ = true;
    return;
  }
  canOpen_ = false;
  isOpen_ = false;
  EliminateManager& levels = EliminateManager::Instance();
  levels.SetNeedProceedGuide(false);
  // Whatever the last step was, the level goes on under the player's hand.
  AllowBoardInput(true);
  UIManager::Instance().CloseWindow("UIGuide");
  levels.TryRoleTalking(RoleTalkType::Guid_Finished, kFinishedLineDelay);
}

void UIGuide::NextStep() {
  SetData();
  OpenMask();
  DoGuideHandAnim(true);
}

void UIGuide::OpenMask() {
  if (!canOpen_) return;
  guideMask_->SetActive(true);
  panelTrans_->SetActive(true);
  isOpen_ = true;
  mouseDown_ = false;
  time_ = 0;
  // Has to come before CreateMask and SetContent, which both turn grids into points through
  // origin_ and gridSize_.
  MeasureBoard();
  CreateMask();
  SetContent();
  AllowBoardInput(false);
}

// Only the height follows the grid, so the panel scales with the measured board: picPos 1 gives
// row 7, an anchored y of origin_.y + 7 * gridSize_.
void UIGuide::SetContent() {
  // Heights count in grids from the middle of a nine-row board.
  panelTrans_->Rect().SetAnchoredPosition({0, GridPos2AnchoredPos({step_.picPos + kPanelBaseRow, 0}).y});
  content_->SetText(step_.text);
}

void UIGuide::DoGuideHandAnim(bool show) {
  if (!show) {
    guideHandNode_->SetActive(false);
    hand_->ClearTracks();
    return;
  }
  if (!canOpen_) return;
  const auto play = [this](Vec2 at, std::string_view animation) {
    guideHandNode_->SetActive(true);
    guideHandNode_->Rect().SetAnchoredPosition(at);
    hand_->ClearTracks();
    hand_->Play(animation, true);
  };
  switch (step_.gt) {
    case GuideType::ClickMagicProp: {
      const auto hud = UIManager::Instance().GetWindow<UILevelPanel>(kHud);
      const Ref<UIPropItem> button = hud ? hud->PropDict().ValueOr(SlotItem(step_.propPos)) : nullptr;
      if (!button) return guideHandNode_->SetActive(false);
      return play(Canvas::ScreenToLocal(*guideMask_, ScreenOf(button->GetNode())), kTap);
    }
    case GuideType::ClickBorad:
      if (step_.ctrlPos.empty()) return guideHandNode_->SetActive(false);
      return play(GridPos2AnchoredPos(step_.ctrlPos[0]), kTap);
    case GuideType::Drag: {
      if (step_.ctrlPos.size() < 2) return guideHandNode_->SetActive(false);
      // The order of the two grids in ctrlPos does not matter. For (row 4, column 3) and (row 4,
      // column 2) the hand starts from column 2, 30 units to the right; for rows 4 and 5 of one
      // column it starts from row 5, the upper one, 30 units down.
      const GridPosition a = step_.ctrlPos[0];
      const GridPosition b = step_.ctrlPos[1];
      if (a.row == b.row) {
        return play(GridPos2AnchoredPos(a.column < b.column ? a : b) + Vec2(kHandNudge, 0), kAcross);
      }
      return play(GridPos2AnchoredPos(a.row > b.row ? a : b) + Vec2(0, -kHandNudge), kDown);
    }
    default: return guideHandNode_->SetActive(false);
  }
}

bool UIGuide::IsControl(const HelpStep& step, GridPosition pos) {
  return std::ranges::count(step.ctrlPos, pos) > 0;
}

// The slot needs no check, as CreatePropMask lifts the cover of the wanted booster alone.
void UIGuide::GuideMagicProp([[maybe_unused]] int slot) {
  if (isOpen_ && step_.gt == GuideType::ClickMagicProp) NextStep();
}

void UIGuide::Update() {
  // Runs first, so that a window opened over the level already holds back this frame's press.
  FollowCover();
  if (!isOpen_ || isCovered_) return;
  if (Engine::Input::WasPressed()) return TakePress();
  if (Engine::Input::WasReleased()) {
    mouseDown_ = false;
    return;
  }
  if (mouseDown_ && step_.gt == GuideType::Drag) FollowDrag();
}

void UIGuide::TakePress() {
  startDragPoint_ = Engine::Input::PointerPosition();
  startDragPos_ = Match3Core::CellInputManager::GetGridPositionByMousePoint(startDragPoint_);
  // Presses on holes, empty grids or beside the board end here, even in steps that any other press
  // would advance.
  if (!HoldsPiece(startDragPos_)) return;
  auto* input = Input();
  switch (step_.gt) {
    case GuideType::None:
    case GuideType::DoubleClick:
      NextStep();
      // Set after NextStep, because OpenMask clears it. If the next step is a Drag, the finger
      // that is still down can go straight on into it from startDragPos_.
      mouseDown_ = true;
      return;
    // This step moves on through GuideMagicProp, when the input reports an armed booster.
    case GuideType::ClickMagicProp: return;
    case GuideType::ClickBorad: {
      if (!input || !IsControl(step_, startDragPos_)) return;
      const GridPosition at = startDragPos_;
      if (input->UseMagicBombNext()) {
        // HoldsPiece has already found a grid at this position, so the result is used without a
        // null test.
        const Ref<Grid> grid = Managers::board->FindGrid(at);
        const bool hasCarpet = grid->CanSpreadFootCloth() && Match3Core::CellActions::HasCarpet(at);
        Managers::magicPropManager->UseMagicBrush(at, hasCarpet);
        // Disarming comes before NextStep, whose CoverIdleBoosters asks the input which boosters
        // are still armed.
        input->CancelUseMagicBomb();
      } else if (input->UseMagicHammerNext()) {
        Managers::magicPropManager->UseMagicHammer(at);
        input->CancelUseMagicHammer();
      } else {
        // With neither booster armed the press is just remembered, and the step stays open.
        mouseDown_ = true;
        return;
      }
      NextStep();
      // Has to follow NextStep, since OpenMask ends by switching input off.
      AllowBoardInput(true);
      return;
    }
    default: mouseDown_ = true; return;
  }
}

void UIGuide::FollowDrag() {
  const GridPosition over =
      Match3Core::CellInputManager::DraggedOnto(startDragPos_, startDragPoint_, Engine::Input::PointerPosition());
  // Both ends must be grids of the step. Otherwise mouseDown_ stays set, and the drag is tested
  // again in the next frame until it reaches the right grid or is released.
  if (!IsControl(step_, over) || !IsControl(step_, startDragPos_)) return;
  mouseDown_ = false;
  // Input is opened for the swap alone: NextStep closes it again through OpenMask, or leaves it
  // open if that was the last step.
  AllowBoardInput(true);
  if (auto* input = Input()) input->Swap(startDragPos_, over);
  NextStep();
}

void UIGuide::LateUpdate() {
  if (!isOpen_) return;
  // The pulse comes in the frame after the sum has passed three seconds. With frames of one
  // second, time_ reaches 4 in the fourth frame and the fifth one pulses.
  if (time_ <= kPulseSeconds) {
    time_ += Time::Delta();
    return;
  }
  Pulse();
  time_ = 0;
}

// Hiding works through the CanvasGroup alone: no step state and no node's active flag changes, so
// the step comes back just as it was.
void UIGuide::FollowCover() {
  const UIManager& windows = UIManager::Instance();
  const auto hud = windows.FindWindow<UILevelPanel>(kHud);
  isCovered_ = (hud && hud->IsSettingOpen()) || windows.HasVisibleWindowOn(UILayer::Popup);
  coverGroup_->SetAlpha(isCovered_ ? 0 : 1);
  coverGroup_->SetBlocksRaycasts(!isCovered_);
}

void UIGuide::Pulse() {
  if (!Managers::board) return;
  for (const GridPosition pos : step_.ctrlPos) {
    if (const Ref<Grid> grid = Managers::board->FindGrid(pos)) grid->ClickSelectReaction();
  }
}

void UIGuide::ShowMagicMask(Item item) {
  panelTrans_->SetActive(false);
  guideHandNode_->SetActive(false);
  for (const Ref<Node>& cover : propAreas_) cover->SetActive(true);
  // An item without a slot gives end(): every cover then stays on and no info shows.
  const auto slot = std::ranges::find(kSlotItems, item);
  if (slot != kSlotItems.end()) propAreas_[slot - kSlotItems.begin()]->SetActive(false);
  // When the board can't be measured, the hole keeps its earlier area.
  if (MeasureBoard()) CreateBoardHole();
  for (const Ref<Node>& mask : boardInnerMasks_) {
    if (mask) mask->SetActive(true);
  }
  guideMask_->SetActive(true);
  for (std::size_t i = 0; i < infoObjs_.size(); ++i) {
    infoObjs_[i]->SetActive(slot != kSlotItems.end() && static_cast<std::size_t>(slot - kSlotItems.begin()) == i);
  }
}

// The covers and inner masks keep their own active flags; ShowMagicMask sets them again next time.
void UIGuide::HideMagicMask() {
  guideMask_->SetActive(false);
  for (const Ref<Node>& info : infoObjs_) info->SetActive(false);
}

}  // namespace Zorvik::UI

#include "match3/props/input/CellInputManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "level/EliminateManager.h"
#include "match3/board/Board.h"
#include "match3/board/CellInfos.h"
#include "match3/board/Managers.h"
#include "match3/cells/CellActions.h"
#include "match3/props/boosters/MagicPropManager.h"
#include "match3/props/input/PieceSwap.h"
#include "match3/rules/turn/LevelStateManager.h"
#include "match3/rules/turn/StepManager.h"

namespace Zorvik::Match3Core {
namespace {

using CellActions::GridAt;
using CellActions::HasCarpet;

/// The least time between two single clicks that fire boxed-in special pieces.
constexpr float kOneClickPropInterval = 0.35f;

bool IsGaming() {
  return !Managers::stateManager || Managers::stateManager->State == LevelState::Gaming;
}

bool IsNeighbour(GridPosition a, GridPosition b) {
  return std::ranges::count(GridPosition::fourNeighbours, a - b) > 0;
}

/// The side step that a drag from `from` to `to` on the screen takes on the board, or `none` without a board camera.
GridPosition MainDirection(Vec2 from, Vec2 to) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return GridPosition::none;
  // Columns run along the world's x and rows along its y, whatever way the screen's axes point.
  const Vec3 way = camera->ScreenToWorldPoint(to) - camera->ScreenToWorldPoint(from);
  if (std::abs(way.x) >= std::abs(way.y)) return way.x < 0 ? GridPosition::left : GridPosition::right;
  return way.y < 0 ? GridPosition::down : GridPosition::up;
}

bool CanClick(GridPosition pos) {
  const Ref<Grid> grid = Managers::board->FindGrid(pos);
  if (!grid) return false;
  if (grid->IsBusy()) Log::Info("Error  棋子被锁定:{}原因：{}", pos, grid->GetLockType());
  return !grid->IsBusy();
}

}  // namespace

bool CellInputManager::AllowOperation() const {
  return allowOperation_ && !EliminateManager::Instance().IsShowShopView;
}

void CellInputManager::Update() {
  if (!IsGaming() || !AllowOperation()) return pointer_.Ignore();

  if (Input::WasPressed()) {
    pressedGrid_ = GetGridPositionByMousePoint(Input::PointerPosition());
    dragDirection_ = GridPosition::none;
    // A press off the board, on a booster's button say, only lets go of the selection: with the swipe that follows
    // it, it would make a double click, which fires the piece swiped instead of swapping it.
    if (pressedGrid_ == GridPosition::none) {
      selection_.Clear();
      return pointer_.Ignore();
    }
  }
  const InputCommandType command = pointer_.TakeCommand();
  switch (command) {
    case InputCommandType::Click_One: return OneClick2(pressedGrid_);
    case InputCommandType::Click_Double: return DoubleClick2(pressedGrid_);
    case InputCommandType::Drag: return Drag();
    case InputCommandType::None: return;
  }
  Log::Error("处理用户输入指令出错，尚未定义的用户指令 InputCommandType : {0}", ToInt(command));
}

void CellInputManager::LateUpdate() {
  if (IsGaming()) selection_.LateUpdate();
}

GridPosition CellInputManager::GetGridPositionByMousePoint(Vec2 point) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera || !Managers::board) return GridPosition::none;

  // The squares are the cells as drawn, so that a board shrunk to fit the screen takes every drag; where two touch,
  // the first grid takes the point.
  const Vec3 world = camera->ScreenToWorldPoint(point);
  const float half = CellSize() * Managers::board->AdjustBoardRatio() / 2;
  for (const Ref<Grid>& grid : Managers::board->AllGrids()) {
    const Vec3 offset = glm::abs(grid->transform->Position() - world);
    if (offset.x < half && offset.y < half) return grid->gridPosition;
  }
  return GridPosition::none;
}

void CellInputManager::Click(GridPosition pos, bool isDouble) {
  if (!CanClick(pos)) return selection_.Clear();
  if (TryUseMagicProp(pos)) return;
  selection_.RequestMarker(pos);

  Grid& grid = GridAt(pos);
  if (grid.HasProp() && isDouble) {
    if (grid.GetMiddleCellType() != CellType::tool_same) FireByTap(pos);
  } else if (grid.HasProp() && !CellActions::CanBeSwappedAway(pos)) {
    if (Time::Now() - lastOneClickPropTime_ <= kOneClickPropInterval) return;
    lastOneClickPropTime_ = Time::Now();
    FireByTap(pos);
  } else if (!grid.HasProp() && !grid.IsSwapable()) {
    grid.ClickSelectReaction();
    selection_.ResetLastClick();
  } else if (IsNeighbour(selection_.Selected(), pos)) {
    Swap(selection_.Selected(), pos);
    selection_.Clear();
  } else {
    selection_.Select(pos);
  }
}

void CellInputManager::FireByTap(GridPosition pos) {
  selection_.Clear();
  if (Managers::stepManager->LeftSteps() <= 0) return;
  Managers::stepManager->UseStep(true);
  GridAt(pos).BeTriggered({.reasonType = EliminateReasonType::swap_or_double_click, .haveFootCloth = HasCarpet(pos)},
                          true);
}

GridPosition CellInputManager::DraggedOnto(GridPosition pressed, Vec2 pressPoint, Vec2 pointer) {
  if (GetGridPositionByMousePoint(pointer) == pressed) return GridPosition::none;
  // A quick flick may pass the neighbour between two frames: what counts is the way it went, not where it is now.
  const GridPosition step = MainDirection(pressPoint, pointer);
  if (step == GridPosition::none || !Managers::board->IsVaildPos(pressed + step)) return GridPosition::none;
  return pressed + step;
}

void CellInputManager::Drag() {
  if (!pointer_.CanSwap()) return;
  // Toward the edge or a hole there is nothing to swap with, and the drag may yet turn.
  const GridPosition reached = DraggedOnto(pressedGrid_, pointer_.PressPoint(), Input::PointerPosition());
  if (reached == GridPosition::none) return;
  dragDirection_ = reached - pressedGrid_;
  Swap(pressedGrid_, reached);
  selection_.Clear();
  pointer_.Spend();
}

void CellInputManager::Swap(GridPosition first, GridPosition second) {
  const auto isFree = [this](GridPosition pos) {
    return Managers::board->IsVaildPos(pos) && std::ranges::count(handSwapCells_, pos) == 0;
  };
  if (!isFree(first) || !isFree(second)) return;
  selection_.ResetClickEffect();

  if (ExchangeCellsMode) {
    PieceSwap(first, second).SwapInExchangeCellsMode();
  } else if (UseMagicHandNext()) {
    SwapByHand(first, second);
  } else {
    PieceSwap(first, second).Start();
  }
}

void CellInputManager::Arm(MagicProp booster) {
  selectMagicProp.Emit(static_cast<int>(booster));
  armed_ = booster;
}

void CellInputManager::Disarm(MagicProp booster) {
  if (armed_ == booster) armed_.reset();
}

bool CellInputManager::TryUseMagicProp(GridPosition pos) {
  const Ref<Grid> grid = Managers::board->FindGrid(pos);
  if (grid && UseMagicBombNext()) {
    Managers::magicPropManager->UseMagicBrush(pos, grid->CanSpreadFootCloth() && HasCarpet(pos));
    CancelUseMagicBomb();
  } else if (grid && UseMagicHammerNext() && grid->CheckUseMagicHammer()) {
    Managers::magicPropManager->UseMagicHammer(pos);
    CancelUseMagicHammer();
  } else {
    return false;
  }
  selection_.Clear();
  return true;
}

void CellInputManager::SwapByHand(GridPosition first, GridPosition second) {
  if (!MagicPropManager::CanHandLift(first) || !MagicPropManager::CanHandLift(second)) return;
  handSwapCells_.insert(handSwapCells_.end(), {first, second});
  Managers::magicPropManager->UseMagicHand(first, second, [this, first, second] {
    std::erase_if(handSwapCells_, [&](GridPosition pos) { return pos == first || pos == second; });
  });
  CancelUseMagicHand();
  selection_.RequestMarker(GridPosition::none);
}

}  // namespace Zorvik::Match3Core

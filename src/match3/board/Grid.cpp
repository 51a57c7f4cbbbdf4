/*
 * Runs the changing side of one board square: its lock, the hits that reach it, and the moving
 * layer it takes from the pool and gives back. A hit goes to the jelly, to the moving layer or to
 * a nearby grid, depending on what stands here and whether it is falling. A lock has two timers,
 * one for safety and one for a planned release; `SetLockType` replaces only the first, so a
 * planned release outlives a change of reason.
 */
#include "match3/board/Grid.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "level/EliminateManager.h"
#include "match3/board/Managers.h"
#include "match3/cells/CellObjectPool.h"
#include "match3/props/effects/GridShakeManager.h"
#include "match3/rules/falling/FallDownManager.h"
#include "match3/rules/turn/StepManager.h"

namespace Zorvik::Match3Core {
namespace {

bool IsCollectionAtExit(const Grid& grid) {
  return grid.HasCollection() && Managers::fallManager->IsCollectionPos(grid.gridPosition);
}

}  // namespace

Grid::Grid(GridPosition pos, const Ref<Node>& gridTransform)
    : gridPosition(pos), transform(gridTransform), fixedGrid(gridTransform) {
  EnsureMoveGrid();
}

void Grid::SetLockType(LockReasonType type) {
  // The same reason again does not restart the safety timer: locked at 0 s and again at 3 s, the
  // lock still ends at 5 s.
  if (type == lockType_) return;
  autoUnlockTimer_.Remove();
  if (type != LockReasonType::none) {
    autoUnlockTimer_ = After(*this, kLockSafetySeconds, [this] { ReleaseLostLock(); });
    // A collection piece at an exit keeps falling in spite of the lock.
    if (!IsCollectionAtExit(*this)) Managers::fallManager->StopFallDown(*this);
  }
  lockType_ = type;
}

void Grid::SetLockTypeNone(LockReasonType type, float delayUnlockTime) {
  SetLockType(type);
  // Done even when `SetLockType` returned early, so a repeated reason still gets a new delay,
  // counted from now.
  delayUnlockTimer_.Remove();
  if (IsLocked()) delayUnlockTimer_ = After(*this, delayUnlockTime, [this] { SetLockType(LockReasonType::none); });
}

void Grid::SetLockTypeHeld(LockReasonType type) {
  SetLockType(type);
  delayUnlockTimer_.Remove();
}

void Grid::ReleaseLostLock() {
  if (EliminateManager::Instance().LockBoard()) return;
  // The reason is kept for `LostLock`, and matching and collecting are tried again now that the
  // grid is free.
  lostLock_ = std::exchange(lockType_, LockReasonType::none);
  Managers::fallManager->CheckMatchDelay();
  Managers::fallManager->Try2TriggerCollectionCell();
}

void Grid::BeTriggered(EliminateReason reason, bool ignoreLockType) {
  if (EliminateManager::Instance().LockBoard() || (IsLocked() && !ignoreLockType)) return;

  if (!moveGrid && fixedGrid.GetCell(CellType::jelly)) {
    fixedGrid.BeTriggered(reason, gridPosition);
  } else if (!moveGrid) {
    // Nothing may fall in while the hit is seen.
    SetLockTypeNone(LockReasonType::eliminating, BaseCell::GetDieTime(reason.reasonType));
  } else if (IsDead()) {
    // A dead cell holds nothing that would end the hit, so it lets go of the hit's lock once a cell would have died.
    if (IsLocked()) SetLockTypeNone(GetLockType(), BaseCell::GetDieTime(reason.reasonType));
  } else if (ignoreLockType || !IsFallDown()) {
    // A cell that is still falling also gets here when the lock is ignored.
    moveGrid->BeTriggered(gridPosition, reason);
  } else if (const Ref<Grid> nearby = Managers::fallManager->CanJoinBeTriggered(*this)) {
    // The falling cell is settled first, so that the hit finds it in the moving layer of `nearby`.
    // With no such grid the hit leaves it alone.
    Managers::fallManager->FallDownCellToMatchCell(*nearby);
    nearby->moveGrid->BeTriggered(nearby->gridPosition, reason);
  }
  Managers::stepManager->DelayCheckLevelVictory();
}

void Grid::CollectAtExit() {
  if (IsCollectionAtExit(*this)) BeTriggered({.reasonType = EliminateReasonType::reach_exit}, true);
}

MoveGridData& Grid::EnsureMoveGrid() {
  if (!moveGrid) {
    moveGrid = CellObjectPool::Instance().SpawnMoveGridData();
    moveGrid->SetTransformParent(transform);
  }
  return *moveGrid;
}

void Grid::DespawnMoveGrid() {
  if (!moveGrid) {
    Log::Info("Error moveGrid 为 null！{}", gridPosition);
    return;
  }
  // The fall and the shake are ended while the grid still has its layer. The grid then lets go of
  // it before the pool takes it back.
  Managers::fallManager->CheckAndRemoveFllDownCell(*moveGrid);
  Managers::gridShakeManager->CancelGridShake(gridPosition);
  CellObjectPool::Instance().DespawnMoveGridData(std::exchange(moveGrid, nullptr).Get());
}

void Grid::DespawnMoveGridAndCell() {
  // The cell goes back only once no layer of this grid holds it.
  const Ref<MiddleCell> cell = GetMiddleCell();
  DespawnMoveGrid();
  CellObjectPool::Instance().DespawnCell(cell);
}

void Grid::RemoveTopObstacle(CellType type) {
  if (!moveGrid) return;
  auto& tops = moveGrid->topObstacles;
  const auto last = std::find_if(tops.rbegin(), tops.rend(), [type](const auto& top) { return top->Type() == type; });
  // `base()` points one past the match, hence `std::prev`. Removing oil from [oil, chain, oil]
  // finds index 2, `base()` is 3, and only index 2 goes.
  if (last != tops.rend()) tops.erase(std::prev(last.base()));
}

void Grid::RemoveTopObstacle() {
  if (moveGrid) moveGrid->topObstacles.clear();
}

// Tells only the moving layer; the grid's own `gridPosition` is const.
void Grid::SetGridPos(GridPosition pos) {
  if (moveGrid) moveGrid->SetGridPos(pos);
}

}  // namespace Zorvik::Match3Core

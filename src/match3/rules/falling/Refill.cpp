// The orders for new pieces at the spawn points.
#include "engine/base/Log.h"
#include "engine/platform/Random.h"
#include "level/EliminateManager.h"
#include "match3/board/Board.h"
#include "match3/board/Managers.h"
#include "match3/board/WallManager.h"
#include "match3/rules/falling/FallDownManager.h"
#include "match3/rules/falling/SpawnCellManager.h"

namespace Zorvik::Match3Core {
namespace {

constexpr float kSpawnDelay = 0.025f;

/// Where the new piece goes when its spawn point was filled meanwhile; `none` when both sides are closed too.
GridPosition FindSideEntry(GridPosition pos) {
  const auto isOpen = [pos](GridPosition side) {
    return Managers::fallManager->CanBeCellFall(side) &&
           Managers::spawnCellManager->ColumnHaveSpawnPoint(side) != GridPosition::none &&
           Managers::wallManager->CanMove(side, pos);
  };
  const GridPosition left = pos + GridPosition::left, right = pos + GridPosition::right;
  if (!isOpen(left)) return isOpen(right) ? right : GridPosition::none;
  return isOpen(right) && Random::Range(0, 2) == 0 ? right : left;
}

}  // namespace

void FallDownManager::SpawnACell(GridPosition pos) {
  if (!spawnRoutines_[pos].IsRunning()) spawnRoutines_[pos] = StartRoutine(*this, SpawnRoutine(pos));
}

bool FallDownManager::HaveSpawnCells() const {
  return std::ranges::any_of(spawnRoutines_, [](const auto& order) { return order.second.IsRunning(); });
}

void FallDownManager::StopAllRoutine() {
  for (auto& [pos, routine] : std::exchange(spawnRoutines_, {})) routine.Stop();
}

// An order that is given up is placed again as soon as its spawn point is empty and free.
Routine FallDownManager::SpawnRoutine(GridPosition pos) {
  co_await Seconds(kSpawnDelay);
  while (!allowFallDown_ || EliminateManager::Instance().LockBoard()) co_await EndOfFrame();

  const Ref<Grid> grid = Managers::board->GetGrid(pos);
  if (grid->IsBusy()) {
    Log::Warning("延迟产生棋子失败！{} 位置被锁定 {}", pos, grid->GetLockType());
    co_await EndOfFrame();
    co_return;
  }
  const GridPosition target = grid->moveGrid ? FindSideEntry(pos) : pos;
  if (target != GridPosition::none) EnterFromAbove(pos, target);
}

}  // namespace Zorvik::Match3Core

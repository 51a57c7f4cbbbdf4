// Where a piece may go from where it is.
#include "engine/platform/Random.h"
#include "match3/board/Board.h"
#include "match3/board/Managers.h"
#include "match3/board/WallManager.h"
#include "match3/cells/large/PortalCtrl.h"
#include "match3/cells/large/SpecialCtrlManager.h"
#include "match3/rules/falling/FallDownManager.h"
#include "match3/rules/falling/SpawnCellManager.h"

namespace Zorvik::Match3Core {
namespace {

PortalCtrl& Portals() {
  return Managers::specialCtrlManager->portalCtrl();
}

bool IsSpawnPoint(GridPosition pos) {
  return Managers::spawnCellManager->IsSpawnPoint(pos);
}

bool IsOpen(GridPosition from, GridPosition to) {
  return Managers::wallManager->CanMove(from, to);
}

bool HoldsMoveable(GridPosition pos) {
  const Ref<Grid> grid = Managers::board->FindGrid(pos);
  return grid && grid->IsMoveable();
}

bool IsFedByPortal(GridPosition pos) {
  return Portals().IsToPoint(pos) && HoldsMoveable(Portals().GetFromPoint(pos));
}

bool IsFedDiagonally(GridPosition pos) {
  const auto feeds = [pos](GridPosition from) {
    // A spawn point feeds the grids diagonally below it even where the wall test would say no.
    return HoldsMoveable(from) && (IsSpawnPoint(from) || IsOpen(from, pos));
  };
  return feeds(pos + GridPosition::topLeft) || feeds(pos + GridPosition::topRight);
}

/// Whether a piece can be expected to come straight down into `target`. Such a piece goes before one that would slide.
bool IsFedFromAbove(GridPosition target) {
  // Climbs through empty grids until something decides: with two empty grids and a movable piece
  // in the third the answer is yes, with a fixed piece there it is no. A wall or a place without a
  // grid also means no, which ends the climb at the top of the board.
  for (GridPosition pos = target + GridPosition::up;; pos = pos + GridPosition::up) {
    const Ref<Grid> grid = Managers::board->FindGrid(pos);
    if (!grid || !IsOpen(pos, pos + GridPosition::down)) return false;
    if (grid->moveGrid) return grid->IsMoveable();
    if (IsSpawnPoint(pos)) return true;
    // A portal exit is fed by its entrance, so what lies higher up does not count.
    if (Portals().IsToPoint(pos)) return IsFedByPortal(pos);
    if (IsFedDiagonally(pos)) return true;
  }
}

/// What lies there is still moving or about to vanish, so the piece above waits for it and does not slide.
bool IsAboutToClear(GridPosition pos) {
  const Ref<Grid> grid = Managers::board->FindGrid(pos);
  // Nothing may fall into a spawn point, so waiting for one to clear would hold the piece back for
  // nothing.
  return grid && grid->moveGrid && grid->IsBusy() && !IsSpawnPoint(pos);
}

}  // namespace

// Walls are not tested here: a portal step ignores them, and FindFallDownGridPosition adds the
// test for steps to a neighbour.
bool FallDownManager::CanBeCellFall(GridPosition targetPos) const {
  const Grid* const grid = Managers::board->GridAt(targetPos);
  return grid && !grid->moveGrid && !grid->IsLocked() && !IsSpawnPoint(targetPos);
}

GridPosition FallDownManager::FindFallDownGridPosition(GridPosition self) const {
  // A portal comes first. If its exit is taken, the piece may still go down or slide.
  if (Portals().IsFromPoint(self)) {
    const GridPosition exit = Portals().GetToPoint(self);
    if (CanBeCellFall(exit)) return exit;
  }

  const auto canEnter = [&](GridPosition pos) { return CanBeCellFall(pos) && IsOpen(self, pos); };
  const GridPosition below = self + GridPosition::down;
  if (canEnter(below)) return below;
  if (IsAboutToClear(below)) return GridPosition::none;

  const auto canSlide = [&](GridPosition pos) { return canEnter(pos) && !IsFedByPortal(pos) && !IsFedFromAbove(pos); };
  const GridPosition left = self + GridPosition::bottomLeft, right = self + GridPosition::bottomRight;
  if (!canSlide(right)) return canSlide(left) ? left : GridPosition::none;
  // The draw is made only when both sides are open, and a 0 sends the piece left.
  return canSlide(left) && Random::Range(0, 2) == 0 ? left : right;
}

}  // namespace Zorvik::Match3Core

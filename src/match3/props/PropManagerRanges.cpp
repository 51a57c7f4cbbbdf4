// Locking and hitting several grids.
#include "match3/board/Board.h"
#include "match3/board/Managers.h"
#include "match3/board/MatchGlobalConfig.h"
#include "match3/cells/CellActions.h"
#include "match3/props/PropManager.h"
#include "match3/props/effects/GridShakeManager.h"

namespace Zorvik::Match3Core {
namespace {

using namespace CellActions;

// After this time an empty grid gives up its lock by itself.
constexpr float kEmptyGridLockSeconds = 3;
/// Time enough for a wave of shakes to cross any board.
constexpr float kWaveSeconds = 3;

void HitGrid(GridPosition pos, const EliminateReason& reason) {
  if (reason.haveFootCloth) LayFootCloth(pos);
  GridAt(pos).BeTriggered(reason, true);
}

/// The wave reports a grid on every frame of its shake. The first hit changes the lock.
void TriggerGrid(Grid& grid, const EliminateReason& reason) {
  // Laid at each report of the wave, while the hit below needs the lock to be still there.
  if (reason.haveFootCloth) LayFootCloth(grid.gridPosition);
  if (grid.GetLockType() == LockReasonType::full_bomb) grid.BeTriggered(reason, true);
}

}  // namespace

// Shrinks the caller's own list, so the same list can then be passed on to be hit.
void PropManager::LockRangeGrids(Positions& range, LockReasonType type) {
  // Only a grid with a `moveGrid` can be dropped here; an empty one stays even if it is locked.
  std::erase_if(range, [](GridPosition pos) { return GridAt(pos).moveGrid && GridAt(pos).IsLocked(); });
  for (const GridPosition pos : range) {
    // A dead cell has nothing that a hit would end there, so a lock on it would only wait for the safety release.
    if (Grid& grid = GridAt(pos); grid.IsDead()) {
      continue;
    } else if (grid.moveGrid) {
      grid.SetLockType(type);
    } else {
      grid.SetLockTypeNone(type, kEmptyGridLockSeconds);
    }
  }
}

void PropManager::TriggerRangeGrids(GridPosition centre, const Positions& range, const EliminateReason& reason) {
  for (const GridPosition pos : range) {
    // The delay follows the straight distance: a grid 3 columns and 4 rows away is hit after 5
    // times ToolBoomOneGridTime, and the centre after none.
    const float delay = centre.GetEuclideanDistance(pos) * Tuning().ToolBoomOneGridTime;
    // Copies the position and the reason, since the caller's range may be gone when the delay
    // ends.
    After(Managers::Level(), delay, [pos, reason] { HitGrid(pos, reason); });
  }
}

void PropManager::TriggerRangeGrids(const Positions& range, const EliminateReason& reason) {
  for (const GridPosition pos : range) HitGrid(pos, reason);
}

// The range must already be locked as `full_bomb`. The callback is not told the range, so the lock
// is what picks out the grids to hit.
void PropManager::TriggerRangeGrids2(const Positions& range, const EliminateReason& reason, GridPosition centre) {
  // Shared with the timer below, which keeps the subscription alive after this method returns and
  // then ends it.
  const auto wave = std::make_shared<Scope>();
  // Subscribed before the shake starts, so that its first reports are not missed.
  Managers::gridShakeManager->SubscribeGridShakeCallBack(*wave, [reason](Grid& grid) { TriggerGrid(grid, reason); });
  Managers::gridShakeManager->StartRoundShake(centre, range, ShakeSource::Same_Double);
  After(*this, kWaveSeconds, [wave] { wave->Reset(); });
}

void PropManager::TriggerBottomCell(GridPosition pos) {
  // Goes straight to the fixed layer and passes by the piece above it, with the reason of a plain
  // colour match.
  GridAt(pos).fixedGrid.BeTriggered({.reasonType = EliminateReasonType::color_match, .cellType = CellType::normal},
                                    pos);
}

void PropManager::TrySpreadFootclothRange(bool haveFootCloth, const Positions& range) {
  if (!haveFootCloth) return;
  for (const GridPosition pos : range) LayFootCloth(pos);
}

void PropManager::TriggerAroundCells(GridPosition selfPos, EliminateReason reason, EliminateReasonType dieCellReason) {
  using enum EliminateReasonType;
  // Cells removed for these causes do not affect their neighbours.
  if (dieCellReason == butterfly_end || dieCellReason == pie || dieCellReason == full_bomb) return;
  const bool isByColor = dieCellReason == color_match || dieCellReason == color_combine_match ||
                         dieCellReason == color_combine_match_comboPos || dieCellReason == same;
  // Only a removal by colour lets the neighbours see which colour it was. The reason is this
  // method's own copy, so the caller's keeps its colour.
  if (!isByColor) reason.color = ColorType::none;

  using Step = GridPosition;
  // `zero` offers the grid at `selfPos` as well, which is passed over while it is busy.
  for (const Step step : {Step::down, Step::left, Step::zero, Step::right, Step::up}) {
    const Ref<Grid> grid = Managers::board->FindGrid(selfPos + step);
    // The hit is forced, so it is the busy test here that spares grids in the middle of something
    // else. Beyond the edge FindGrid gives nothing.
    if (grid && grid->moveGrid && !grid->IsBusy()) grid->BeTriggered(reason, true);
  }
}

}  // namespace Zorvik::Match3Core

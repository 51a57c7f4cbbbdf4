#pragma once

#include <functional>
#include <set>
#include <vector>

#include "match3/board/LockReasonType.h"
#include "match3/props/same/SameColorProps.h"

namespace Zorvik::Match3Core {

/// Carries out what special pieces do to the board. A hit may set off another piece within the same call.
/// Every position of a range must be a grid of the board.
class PropManager final : public LevelObject {
public:
  using Positions = std::vector<GridPosition>;
  /// Takes the piece off the board.
  using DieAction = std::function<void()>;

  // A piece has been hit. The reason decides whether it fires alone, as the survivor of a swapped pair, or not at all.
  void Tool_RowTrigger(EliminateReason reason, GridPosition selfPos, DieAction dieAction);
  void Tool_ColTrigger(EliminateReason reason, GridPosition selfPos, DieAction dieAction);
  void BombBeTrigger(EliminateReason reason, GridPosition selfPos, DieAction dieAction);
  void ButterflyTrigger(EliminateReason reason, GridPosition selfPos, DieAction dieAction);
  void SameTrigger(EliminateReason reason, GridPosition selfPos, DieAction dieAction);

  /// Runs the steps of a blast or a flight. The turn stays open until they end, even on a board that stands still.
  void Fire(Routine steps);
  bool IsFiring() const;

  /// Pieces that something else has locked leave the range. Empty grids stay, and are released after a while.
  void LockRangeGrids(Positions& range, LockReasonType type);
  /// Hits each grid, locked or not, after a delay that grows with its distance from `centre`.
  void TriggerRangeGrids(GridPosition centre, const Positions& range, const EliminateReason& reason);
  /// The same, all at once.
  void TriggerRangeGrids(const Positions& range, const EliminateReason& reason);
  /// Hits the grids that are locked as `full_bomb`, as a wave of shakes from `centre` passes them.
  void TriggerRangeGrids2(const Positions& range, const EliminateReason& reason, GridPosition centre);
  /// Hits the jelly under a firing piece, which its own range leaves out.
  void TriggerBottomCell(GridPosition pos);
  void TrySpreadFootclothRange(bool haveFootCloth, const Positions& range);
  /// Tells the resting side neighbours of a cell that it was removed for `dieCellReason`.
  void TriggerAroundCells(GridPosition selfPos, EliminateReason reason, EliminateReasonType dieCellReason);

  /// Reserves or releases a butterfly's target; false when that changes nothing.
  bool Try2SetButterflyTarget(GridPosition target, bool isSelected);
  bool HasSelectedByButterfly(GridPosition pos) const { return selectedByButterfly_.contains(pos); }
  bool HasSelectedByButterfly() const { return !selectedByButterfly_.empty(); }

private:
  SameColorProps same_;
  std::vector<RoutineHandle> firing_;
  std::set<GridPosition> selectedByButterfly_;
};

}  // namespace Zorvik::Match3Core

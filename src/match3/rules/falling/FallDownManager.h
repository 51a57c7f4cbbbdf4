#pragma once

#include <map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/routine/Routine.h"
#include "match3/board/GridPosition.h"
#include "match3/board/LevelObject.h"

namespace Zorvik::Match3Core {

class Grid;
class MoveGridData;

/// One layer on its way. It already belongs to the grid at `TargetGridPos`.
struct FallDownData {
  Ref<MoveGridData> layer;
  GridPosition TargetGridPos;
  /// Of unit length; zero until the fall has a target.
  Vec3 TargetDirection{0};
  float CurrentSpeed = 0;
  int CurrentFrame = 0;
  /// Its grid was locked, so it goes no further and does not land.
  bool stopsAtArrival = false;
  /// A new piece on its way in from above its spawn point, shown only below that point's top edge.
  bool isEntering = false;

  /// The `TargetDirection` of a step from one grid to another.
  static Vec3 DirectionOf(GridPosition step) { return glm::normalize(Vec3(step.column, step.row, 0)); }
};

/// The board's gravity. It lets pieces fall, slide and refill, looks for matches after they land, and ends the turn
/// when the board has come to rest.
class FallDownManager final : public LevelObject {
public:
  void Update();

  bool AllowFallDown() const { return allowFallDown_; }
  /// Switched off, pieces finish the grid that they are entering and wait there; those grids are unlocked.
  void SetFallable(bool enableFall);

  /// Whether a falling piece may enter it now.
  bool CanBeCellFall(GridPosition targetPos) const;
  /// Where the piece at `self` would go next, or `GridPosition::none`. A choice between two ways is random.
  GridPosition FindFallDownGridPosition(GridPosition self) const;
  bool IsHaveFallDownCell() const { return !falls_.empty(); }
  /// No grid is locked or being fallen into.
  bool CheckAllFallDownComplete() const;
  /// Something is locked, falling, on order or awaiting a blast, or falling is switched off.
  bool IsBoardBusy() const;
  /// The cascade is not over: the board moves, or a check that may find a match or end the turn is still to come.
  bool IsSettling() const;

  /// Hands the layer from the grid at `cur` to the one at `tar`, and sets it moving.
  void SetFallCell(MoveGridData& moveGrid, GridPosition cur, GridPosition tar);
  /// The piece that is falling into it stops there.
  void StopFallDown(const Grid& grid);
  /// Forgets a layer that leaves the board.
  void CheckAndRemoveFllDownCell(const MoveGridData& moveGridData);

  // A falling piece that is close enough to a grid's centre counts as standing there.
  bool CanJoinMatch(const Grid& grid) const;
  /// The grid whose falling piece takes a hit on `grid`: itself, the one below it, or none.
  Ref<Grid> CanJoinBeTriggered(const Grid& grid) const;
  /// Unlocks the grid and halts its piece in mid-air. A piece that survives what follows falls on.
  void FallDownCellToMatchCell(Grid& grid);

  /// Looks for matches after a short delay, and ends the turn when none is left on a resting board.
  void CheckMatchDelay();
  void TryMatchAndCollect();
  /// The turn end; nothing unless a move was used since the last one.
  void AllFallDownComplete();

  void InitCollectionExitPositions(std::vector<GridPosition> list) { exits_ = std::move(list); }
  bool IsCollectionPos(GridPosition pos) const;
  /// Hits the collection pieces that stand on exits, while such a goal is open. Tells whether there were any.
  bool Try2TriggerCollectionCell();

  /// Asks for a new piece at a spawn point, unless one is on order.
  void SpawnACell(GridPosition pos);
  bool HaveSpawnCells() const;
  /// Cancels the pieces on order.
  void StopAllRoutine();

  /// The moves left at the last turn end. Added moves raise it by as many.
  int step = 0;

private:
  FallDownData* FindFall(const MoveGridData* layer);
  const FallDownData* FindFall(const MoveGridData* layer) const;
  FallDownData& BeginFall(MoveGridData& layer);
  void EnterFromAbove(GridPosition spawnPoint, GridPosition target);
  void CheckFallDownGrids();
  void ResumeHaltedPieces();
  void UpdateFallDownCellPosition();
  void Arrive(const FallDownData& fall);
  void FallDownComplete(Grid& grid);

  void WatchForRest();
  Routine FallDown();
  Routine CheckStand();
  Routine SpawnRoutine(GridPosition pos);

  /// In the order in which they began, so that a piece moves before the one that follows it.
  std::vector<FallDownData> falls_;
  /// Falls that a match or a hit has ended short of the centre.
  std::vector<FallDownData> halted_;
  std::vector<GridPosition> exits_;
  std::map<GridPosition, RoutineHandle> spawnRoutines_;
  RoutineHandle checkMatchRoutine_;
  RoutineHandle checkStandRoutine_;
  bool allowFallDown_ = false;
  /// The board was seen busy, so a match check is due when it next rests.
  bool isCheckOwed_ = false;
};

}  // namespace Zorvik::Match3Core

#pragma once

#include <span>

#include "core/timer/Timer.h"
#include "match3/board/FixedGridData.h"
#include "match3/board/LockReasonType.h"
#include "match3/board/MoveGridData.h"

namespace Zorvik::Match3Core {

class BaseCell;

/// One square of the board. Every hit, swap, fall, tap and hint goes through it.
class Grid final : public LevelObject {
public:
  using Done = MoveGridData::Done;

  /// It starts with a moving layer that holds nothing.
  Grid(GridPosition pos, const Ref<Node>& gridTransform);

  LockReasonType GetLockType() const { return lockType_; }
  bool IsLocked() const { return lockType_ != LockReasonType::none; }
  /// How long a lock that nobody releases holds before it ends by itself.
  static constexpr float kLockSafetySeconds = 5;

  /// A lock stops the piece that is falling in. One that nobody releases ends by itself after `kLockSafetySeconds`.
  void SetLockType(LockReasonType type);
  /// Locks now and releases after the delay, whatever the lock is by then.
  void SetLockTypeNone(LockReasonType type, float delayUnlockTime);
  /// Locks until its owner sets none: a delayed release asked for earlier no longer ends it.
  void SetLockTypeHeld(LockReasonType type);
  /// The last lock that had to end by itself, which is always a fault; else `none`.
  LockReasonType LostLock() const { return lostLock_; }
  bool IsFallDown() const { return moveGrid && moveGrid->IsFallDown; }
  /// Locked, or still being fallen into.
  bool IsBusy() const { return IsLocked() || IsFallDown(); }
  /// A moving layer that holds nothing: no piece enters or leaves it, and a hit there ends nothing.
  bool IsDead() const { return moveGrid && !moveGrid->middleCell && moveGrid->topObstacles.empty(); }

  void BeTriggered(EliminateReason reason, bool ignoreLockType = false);
  /// Hits a collection piece with `reach_exit` if this grid is an exit.
  void CollectAtExit();

  /// Searched from the bottom up: bottom cells, label, middle cell, top obstacles.
  Ref<BaseCell> GetCell(CellType ct) const;
  /// Whether it stands here, as a bottom cell, the middle cell or a top obstacle.
  bool Holds(const BaseCell& cell) const;
  bool CheckGridHaveCell(std::span<const CellType> types) const;
  /// Empty also when there is no moving layer.
  Ref<MiddleCell> GetMiddleCell() const { return moveGrid ? moveGrid->middleCell : nullptr; }
  CellType GetMiddleCellType() const;
  ColorType GetColorType() const;
  ColorType GetMatchedColor() const;
  bool HasMatchedCell() const;
  /// A chain, oil or moving oil; a covering does not count.
  bool HasTopObstacle() const;
  bool HasTopObstacle(CellType type) const;
  /// A special piece with nothing on top of it.
  bool HasProp() const;
  bool HasCollection() const;
  bool IsMoveable() const;
  /// An empty grid can be swapped into.
  bool IsSwapable() const;
  bool CanSelectBySame() const;
  bool CanSelectByButterfly() const;
  bool HasSelectedByButterfly() const;
  bool CanSpreadFootCloth() const;
  bool CheckUseMagicHammer() const;
  bool CanBeTriggerByTools() const { return true; }
  int GetJellyHp() const;

  /// Its moving layer, taken from the pool when it has none.
  MoveGridData& EnsureMoveGrid();
  void DespawnMoveGrid();
  /// The same, and its middle cell returns to the pool.
  void DespawnMoveGridAndCell();
  /// These only take cells off the list; the caller returns them to the pool.
  void RemoveTopObstacle(CellType type);
  void RemoveTopObstacle();
  void SetGridPos(GridPosition pos);

  // These lock it as `swapping` and start the moving layer's move of the same name.
  void SwapTo(GridPosition tar, Done onComplete);
  void SwapToBomb(GridPosition tar, Done onComplete);
  void SwapCombineBomb(GridPosition tar, Done onComplete);
  void SwapBy(GridPosition tar, Done onComplete);
  void SwapToBack(GridPosition tar, Done onComplete);
  void SwapByBack(GridPosition tar, Done onComplete);

  void ClickSelectReaction();
  /// Directions: 0 up, 1 right, 2 down, 3 left.
  void HintAnim(bool play, int dir, bool playScaleAnim);
  void PlayIncorrectSwapAnim(GridPosition self, GridPosition target);

  const GridPosition gridPosition;
  const Ref<Node> transform;
  /// Empty when nothing stands here.
  Ref<MoveGridData> moveGrid;
  FixedGridData fixedGrid;

private:
  void ReleaseLostLock();
  bool BeginSwap();
  void SetSpeedTrailEffect(GridPosition tar, bool isVaildExchange);

  LockReasonType lockType_ = LockReasonType::none;
  LockReasonType lostLock_ = LockReasonType::none;
  Timer autoUnlockTimer_;
  Timer delayUnlockTimer_;
};

}  // namespace Zorvik::Match3Core

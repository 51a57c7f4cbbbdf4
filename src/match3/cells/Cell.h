#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "match3/board/CellInfos.h"
#include "match3/board/LevelObject.h"
#include "match3/cells/EliminateReason.h"
#include "match3/cells/skins/BaseSkin.h"

namespace Zorvik::Match3Core {

class Grid;
class MiddleCell;
enum class LockReasonType : int;

/// The cells stacked under another, first to be revealed first.
using CellQueue = std::deque<MiddleCell*>;

/// Anything that stands on a board cell. The `CellObjectPool` owns it, at one address for the whole level.
/// As an owner of callbacks the cell lasts for the level, and `Use()` until it next returns to its pool.
class BaseCell : public LevelObject {
public:
  explicit BaseCell(const CellInfo& info) : info(info) {}

  CellType Type() const { return info.cellType; }
  Owner Use() const { return use_; }
  /// It is out of its pool.
  bool IsSpawned() const { return isSpawned_; }
  /// Some layer lists it. Never false while a grid holds it.
  bool HasHolds() const { return holds_ > 0; }

  /// Puts its skin under `parent`, making it first when it has none.
  virtual void SetInBoard(const Ref<Node>& parent);
  virtual void InitSkin(CellType type, ColorType color, int hp);
  /// A hit. Each kind takes some reasons and silently ignores the rest.
  virtual void BeTriggered(EliminateReason /*reason*/, GridPosition /*selfPos*/) {}
  /// Drops the skin and ends every callback.
  virtual void Dispose();

  /// How long a cell takes to vanish, in seconds.
  static float GetDieTime(LockReasonType reason);
  static float GetDieTime(EliminateReasonType reason);

  /// Its own copy of its kind's properties, with its current hit points.
  CellInfo info;
  /// Null until it is first put on the board.
  std::unique_ptr<BaseSkin> skin;
  GridPosition gridPos = GridPosition::none;

protected:
  /// Takes it off the board.
  virtual void Die(GridPosition /*selfPos*/) {}
  /// It is returning to its pool: let go of whatever belongs to this use. An override calls its base.
  virtual void OnDespawn() {}

  void MakeSpriteSkin(const Ref<Node>& parent, bool haveAnim);

private:
  friend class CellObjectPool;
  template <class>
  friend class CellHold;

  Scope use_;
  bool isSpawned_ = false;
  int holds_ = 0;
};

/// A chain, oil or cover over a piece.
class TopObstacleCell : public BaseCell {
public:
  using BaseCell::BaseCell;
  /// The reaction to a tap.
  virtual void ClickAnim() {}
};

/// Jelly, cloth or a bear's marker in the fixed layer.
class BottomObstacleCell : public BaseCell {
public:
  using BaseCell::BaseCell;
  void SetInBoard(const Ref<Node>& parent) override { MakeSpriteSkin(parent, false); }
};

/// A label that a piece carries. Its skin hangs under the piece's.
class CollectCell : public BaseCell {
public:
  using BaseCell::BaseCell;
  void SetInBoard(const Ref<Node>& parent) override { MakeSpriteSkin(parent, false); }
};

/// A piece, or an obstacle in a piece's place. Directions are 0 up, 1 right, 2 down and 3 left; others mean none.
class MiddleCell : public BaseCell {
public:
  explicit MiddleCell(const CellInfo& info, ColorType color = ColorType::none) : BaseCell(info), color(color) {}

  /// Passes the hit to the label, which is hit only once.
  void BeTriggered(EliminateReason reason, GridPosition selfPos) override;

  virtual void ClickAnim();
  virtual void IdleAnim();
  /// `onComplete` may be empty. It runs even when the cell has returned to its pool by then.
  virtual void DieAnim(EliminateReasonType type, std::function<void()> onComplete);
  virtual void GenerateAnim() {}
  virtual void FallStopAnim();
  virtual void HintAnim(bool /*play*/, int /*dirId*/) {}
  virtual void IncorrectSwapAnim(int /*dirId*/) {}

  /// Hands its children over. Whoever takes them reveals them, gives them to a cell or returns them to the pool.
  CellQueue TakeChildren();
  /// Its earlier children return to the pool.
  void SetChildrenMiddleCells(CellQueue children);

  ColorType color;
  CollectCell* collectCell = nullptr;
  CellQueue childrenMiddleCells;

protected:
  void OnDespawn() override;

  /// Returns to the pool and gives up the moving layer at `selfPos`; false when that did not hold this cell.
  bool LeaveBoard(GridPosition selfPos);
  /// The same, and then the first colourless child takes its place: the `Die` of most obstacles.
  void LeaveAndRevealChild(GridPosition selfPos);
  /// The same, noting in the log when it had children to reveal.
  void LeaveAndRevealNotedChild(GridPosition selfPos);
  /// Locks the grid for the die animation; then unlocks it and calls `Die`.
  void DieAfterAnim(EliminateReasonType type, GridPosition selfPos);
  /// The fading highlight under a cell that a blast or a merge removes; nothing for other reasons.
  void ShowDieHighlight(EliminateReasonType type) const;
  /// Calls back when the die time of `type` has passed, and shows the highlight meanwhile.
  void WaitForDeath(EliminateReasonType type, std::function<void()> onComplete);
  /// Swells the skin and lets it sink back; false, and nothing, while it is being tweened.
  bool Pulse(std::function<void()> onComplete = {});
};

}  // namespace Zorvik::Match3Core

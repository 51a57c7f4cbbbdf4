#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Node.h"
#include "match3/board/GridPosition.h"
#include "match3/board/LevelObject.h"
#include "match3/cells/CellHold.h"
#include "match3/cells/CellType.h"
#include "match3/cells/ColorType.h"

namespace Engine {
class Tween;
}

namespace Zorvik::Match3Core {

class MiddleCell;
class TopObstacleCell;
struct CellInfo;
struct EliminateReason;

/// The layer of a grid that travels: a middle cell and the obstacles on top of it. The cell pool owns it.
class MoveGridData final : public LevelObject {
public:
  /// May be empty. It never runs once the level is cleared, nor when another swap has cut its move short.
  using Done = std::function<void()>;

  explicit MoveGridData(const Ref<Node>& parent);

  void SetTransformParent(const Ref<Node>& parent);
  /// Parks it under the pool's node, empty and at rest. Whoever waits for its move is still told.
  void Despawn(const Ref<Node>& parent);

  void AddTopObstacle(const Ref<TopObstacleCell>& cell);
  bool HasTopObstacle(CellType type) const;
  /// Whether there is a middle cell, and it and every top obstacle have that flag.
  bool Allows(bool CellInfo::*flag) const;
  bool IsMoveable() const;
  bool IsSwapable() const;
  ColorType GetColorType() const;
  void SetGridPos(GridPosition pos);
  /// A new cell from the pool. `hp` only chooses its picture.
  void SetMiddleCell(CellType cellType, ColorType color, int hp, bool haveCreateAnim);
  /// A copy of `mc` from the pool, which takes over its children.
  void SetMiddleCell(MiddleCell& mc, bool haveCreateAnim);

  /// The outermost top obstacle takes the hit, or else the middle cell.
  void BeTriggered(GridPosition selfPos, EliminateReason reason);
  void ClickReaction();
  void HintAnim(bool play, int dir);

  // Each of these ends under the node of the grid at `tar`. None changes which grid holds the layer.
  /// One step along a conveyor road.
  void MoveTo(GridPosition tar, Done action);
  void SwapTo(GridPosition tar, Done onComplete);
  /// As `SwapTo`, stretched, and ending beyond the grid.
  void SwapToBomb(GridPosition tar, Done onComplete);
  void SwapBy(GridPosition tar, Done onComplete);
  void SwapToBack(GridPosition tar, Done onComplete);
  void SwapByBack(GridPosition tar, Done onComplete);

  // These two keep their parent.
  /// A quick, squashed hop into the special piece that it combines with.
  void SwapCombineBomb(GridPosition tar, Done onComplete);
  /// The flight of a matched piece into the new special piece.
  void CombineTo(GridPosition to, Done onCompleted);

  Ref<Node> transform;
  /// The outermost first.
  std::vector<CellHold<TopObstacleCell>> topObstacles;
  CellHold<MiddleCell> middleCell;
  bool IsFallDown = false;
  int poolIndex = 0;

private:
  void ShowMiddleCell(int hp, bool haveCreateAnim);
  /// Sets its piece's drawing order to that many above its kind's.
  void Lift(int orders);
  void BeginSwap(GridPosition tar);
  void Pulse(Vec3 scale, float outSeconds, float backSeconds);
  /// When `move` ends: `arrive`, and then `done`.
  void Travel(const Tween& move, std::function<void()> arrive, Done done);
  void TravelTo(GridPosition tar, float seconds, Done done);

  Done pendingDone_;
};

}  // namespace Zorvik::Match3Core

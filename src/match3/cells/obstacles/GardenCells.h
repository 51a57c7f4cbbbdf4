#pragma once

#include "engine/base/Signal.h"
#include "engine/tween/Tween.h"
#include "match3/cells/Cell.h"

namespace Zorvik::Match3Core {

class SkeletonSkin;

/// A box of fireflies: every hit lets one out toward the goal, and the last leaves the box empty to break.
class Cell_firefly final : public MiddleCell {
public:
  using MiddleCell::MiddleCell;

  void SetInBoard(const Ref<Node>& parent) override;
  void InitSkin(CellType, ColorType, int) override { UpdateStateSkin(); }
  void BeTriggered(EliminateReason reason, GridPosition selfPos) override;

  /// Shows the fireflies left.
  void UpdateStateSkin();

private:
  void Die(GridPosition selfPos) override { LeaveAndRevealNotedChild(selfPos); }
  void OnDespawn() override;

  SkeletonSkin& Skeleton() const;
  void Bump(GridPosition selfPos);

  Tween bump_;
};

/// Ripens under hits. The mushrooms of a level burst together once all are ripe.
class Cell_mushroom final : public MiddleCell {
public:
  using MiddleCell::MiddleCell;

  void SetInBoard(const Ref<Node>& parent) override;
  void BeTriggered(EliminateReason reason, GridPosition selfPos) override;
  bool IsRipe() const { return info.HP <= 1; }

private:
  void Die(GridPosition selfPos) override;
};

/// Opens at a hit and closes again after a turn without one; a hit while it is open breaks it.
class Cell_lotus final : public MiddleCell {
public:
  using MiddleCell::MiddleCell;

  void SetInBoard(const Ref<Node>& parent) override;
  void BeTriggered(EliminateReason reason, GridPosition selfPos) override;

private:
  void Die(GridPosition selfPos) override { LeaveBoard(selfPos); }
  void OnDespawn() override;
  /// At every turn's end after its first hit.
  void ChangeLotusState();

  Subscription changeStateEvent_;
  bool isTrigger_ = false;
};

}  // namespace Zorvik::Match3Core

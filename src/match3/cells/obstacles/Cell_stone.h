#pragma once

#include "engine/tween/Tween.h"
#include "match3/cells/Cell.h"
#include "match3/rules/goals/GoalType.h"

namespace Zorvik::Match3Core {

class SkeletonSkin;

/// A stone of up to seven stages. When the level asks for them, its last stage holds a puppy that runs to the goal.
class Cell_stone final : public MiddleCell {
public:
  using MiddleCell::MiddleCell;
  /// For the whole level: 1 when these stones hold a goal, 0 when they are plain.
  static void SetState(int state);
  static int State();

  void SetInBoard(const Ref<Node>& parent) override;
  void InitSkin(CellType, ColorType, int) override { UpdateStateSkin(); }
  void BeTriggered(EliminateReason reason, GridPosition selfPos) override;
  void ClickAnim() override;
  void IdleAnim() override { UpdateStateSkin(); }

  /// Shows the current stage.
  void UpdateStateSkin();

private:
  void Die(GridPosition selfPos) override { LeaveAndRevealChild(selfPos); }
  void OnDespawn() override;

  SkeletonSkin& Skeleton() const;
  void Wear(GridPosition selfPos);
  void Break(EliminateReason reason, GridPosition selfPos);
  /// The puppy leaves as a copy of the stone's drawing, so that the pooled stone keeps its own.
  void SendPuppy(GridPosition selfPos, GoalType goal);

  Tween clickTween_;
};

}  // namespace Zorvik::Match3Core

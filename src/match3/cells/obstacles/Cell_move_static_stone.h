#pragma once

#include <string_view>

#include "match3/cells/Cell.h"

namespace Zorvik::Match3Core {

class SkeletonSkin;

/// A chest of up to five stages that stays put. Its last stage may hold a gem that counts toward a goal.
class ChestStone : public MiddleCell {
public:
  using MiddleCell::MiddleCell;

  void SetInBoard(const Ref<Node>& parent) override;
  void InitSkin(CellType, ColorType, int) override { UpdateStateSkin(); }
  void BeTriggered(EliminateReason reason, GridPosition selfPos) override;
  void IdleAnim() override { UpdateStateSkin(); }

  /// Shows the current stage.
  void UpdateStateSkin();

protected:
  /// 1 while it holds its gem.
  virtual int HeldGem() const = 0;
  /// "green" or "blue".
  virtual std::string_view GemName() const = 0;
  virtual std::string_view TemplateName() const = 0;
  virtual bool HasEffects() const = 0;
  /// Tells the goals that its gem was taken.
  virtual void ReportGem(GridPosition selfPos) = 0;

private:
  void Die(GridPosition selfPos) override { LeaveAndRevealNotedChild(selfPos); }

  SkeletonSkin& Skeleton() const;
  void Wear(GridPosition selfPos);
  void Break(EliminateReason reason, GridPosition selfPos);
  std::string_view Look() const;
};

class Cell_move_static_stone final : public ChestStone {
public:
  using ChestStone::ChestStone;
  /// For the whole level: 1 when these stones hold a goal, 0 when they are plain.
  static void SetState(int state);

protected:
  int HeldGem() const override;
  std::string_view GemName() const override { return "green"; }
  std::string_view TemplateName() const override { return "move_static_stone_generate"; }
  bool HasEffects() const override { return true; }
  void ReportGem(GridPosition selfPos) override;
};

class Cell_move_static_stone_rand final : public ChestStone {
public:
  using ChestStone::ChestStone;

  void BeTriggered(EliminateReason reason, GridPosition selfPos) override;

  /// Each of these holds its own gem: 1 when it does.
  int state = 0;

protected:
  int HeldGem() const override { return state; }
  std::string_view GemName() const override { return "blue"; }
  std::string_view TemplateName() const override { return "move_static_stone_rand_generate"; }
  bool HasEffects() const override { return false; }
  void ReportGem(GridPosition selfPos) override;
  void OnDespawn() override;
};

}  // namespace Zorvik::Match3Core

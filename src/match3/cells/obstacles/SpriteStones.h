#pragma once

#include "match3/cells/Cell.h"

namespace Zorvik::Match3Core {

/// A stone that only blasts wear down, a stage at a time.
class Cell_hard_stone final : public MiddleCell {
public:
  using MiddleCell::MiddleCell;

  void SetInBoard(const Ref<Node>& parent) override;
  void BeTriggered(EliminateReason reason, GridPosition selfPos) override;

private:
  void Die(GridPosition selfPos) override { LeaveAndRevealChild(selfPos); }
};

/// A painted stone: blasts wear it down, and so do matches of its own colour beside it.
class Cell_color_stone final : public MiddleCell {
public:
  using MiddleCell::MiddleCell;

  void SetInBoard(const Ref<Node>& parent) override;
  void BeTriggered(EliminateReason reason, GridPosition selfPos) override;

private:
  void Die(GridPosition selfPos) override { LeaveAndRevealChild(selfPos); }
};

/// A barrel that falls and swaps with the pieces. Blasts and matches beside it wear it down.
class Cell_move_stone final : public MiddleCell {
public:
  using MiddleCell::MiddleCell;

  void SetInBoard(const Ref<Node>& parent) override;
  void BeTriggered(EliminateReason reason, GridPosition selfPos) override;

private:
  void Die(GridPosition selfPos) override { LeaveAndRevealChild(selfPos); }
};

/// An iron-bound barrel: as the barrel, but only blasts wear it down.
class Cell_hard_move_stone final : public MiddleCell {
public:
  using MiddleCell::MiddleCell;

  void SetInBoard(const Ref<Node>& parent) override;
  void BeTriggered(EliminateReason reason, GridPosition selfPos) override;

private:
  void Die(GridPosition selfPos) override { LeaveAndRevealChild(selfPos); }
};

}  // namespace Zorvik::Match3Core

#pragma once

#include "match3/cells/Cell.h"

namespace Zorvik::Match3Core {

/// Chocolate in a piece's place. Matches beside it and blasts break it, a hit at a time; it is drawn in two stages.
class Cell_chocolate final : public MiddleCell {
public:
  using MiddleCell::MiddleCell;

  void SetInBoard(const Ref<Node>& parent) override;
  void BeTriggered(EliminateReason reason, GridPosition selfPos) override;
  /// Chocolate does not idle.
  void IdleAnim() override {}

private:
  /// Its controller takes it off the board.
  void Die(GridPosition /*selfPos*/) override {}
};

/// A machine that no hit removes. It knows no place of its own, so it makes no chocolate.
class Cell_chocolate_machine final : public MiddleCell {
public:
  explicit Cell_chocolate_machine(const CellInfo& info);

  void BeTriggered(EliminateReason reason, GridPosition selfPos) override;
  void ClickAnim() override {}

  /// Where it would make chocolate from, once no chocolate is left.
  GridPosition gridPosition = GridPosition::none;

private:
  void TyrSpreadChocolate();
};

}  // namespace Zorvik::Match3Core

#pragma once

#include "match3/cells/Cell.h"

namespace Zorvik::Match3Core {

/// One cell of an obstacle over several cells. It takes the hits that count and passes them to its controller, which
/// draws the whole obstacle and removes its cells.
class LargeTile : public MiddleCell {
public:
  using MiddleCell::MiddleCell;

  void SetInBoard(const Ref<Node>&) override {}
  void InitSkin(CellType, ColorType, int) override {}
  void ClickAnim() override;
  void IdleAnim() override {}

private:
  void Die(GridPosition /*selfPos*/) override {}
};

class Cell_bigstone final : public LargeTile {
public:
  using LargeTile::LargeTile;
  void BeTriggered(EliminateReason reason, GridPosition selfPos) override;
};

class Cell_pie_bomb1 final : public LargeTile {
public:
  using LargeTile::LargeTile;
  /// A pie's own wave passes over it.
  void BeTriggered(EliminateReason reason, GridPosition selfPos) override;
};

/// Its controller counts collections, not hits: a hit only lets go of the cell.
class Cell_energy_bomb final : public LargeTile {
public:
  using LargeTile::LargeTile;
  void BeTriggered(EliminateReason reason, GridPosition selfPos) override;
};

}  // namespace Zorvik::Match3Core

#pragma once

#include "match3/cells/Cell.h"

namespace Zorvik::Match3Core {

/// One cell of a big stone. It takes the hits that count and passes them to the stone, which draws and removes it.
class Cell_bigstone final : public MiddleCell {
public:
  using MiddleCell::MiddleCell;

  void SetInBoard(const Ref<Node>&) override {}
  void InitSkin(CellType, ColorType, int) override {}
  void BeTriggered(EliminateReason reason, GridPosition selfPos) override;
  void ClickAnim() override;
  void IdleAnim() override {}

private:
  void Die(GridPosition /*selfPos*/) override {}
};

}  // namespace Zorvik::Match3Core

#pragma once

#include "match3/cells/Cell.h"

namespace Zorvik::Match3Core {

/// Fills with the colour of a match beside it. Once full, that colour or a blast breaks it.
class Cell_bottle final : public MiddleCell {
public:
  using MiddleCell::MiddleCell;

  ColorType DrawColor() const { return drawColor_; }

  void SetInBoard(const Ref<Node>& parent) override;
  void BeTriggered(EliminateReason reason, GridPosition selfPos) override;

private:
  void Die(GridPosition selfPos) override { LeaveAndRevealChild(selfPos); }
  void OnDespawn() override;

  void Fill(ColorType fill);

  ColorType drawColor_ = ColorType::none;
};

}  // namespace Zorvik::Match3Core

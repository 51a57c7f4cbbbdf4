#pragma once

#include "engine/scene/Layer.h"
#include "match3/cells/Cell.h"

namespace Zorvik::Match3Core {

/// What the pieces that are matched by their colour share. One that is dying ignores further hits.
class ColorPiece : public MiddleCell {
public:
  using MiddleCell::MiddleCell;

  void BeTriggered(EliminateReason reason, GridPosition selfPos) final;

protected:
  virtual bool Ignores(const EliminateReason& reason) const { return reason.IsAround(); }
  /// Takes it off the board, at once or after its animation. The jelly under it and its label have had their hits.
  virtual void Remove(EliminateReasonType type, GridPosition selfPos) = 0;
  void Die(GridPosition selfPos) override { LeaveBoard(selfPos); }
  void OnDespawn() override;

  /// Hits its neighbours and bursts in its colour.
  void Pop(EliminateReasonType type, GridPosition selfPos, Layer effectLayer);
  /// Returns to the pool at once; its moving layer goes when it has flown to the combine point.
  void Gather(GridPosition selfPos);
  /// Leaves the combine point at once, to make room for the special piece.
  void GiveWay(GridPosition selfPos);

private:
  bool isDying_ = false;
};

}  // namespace Zorvik::Match3Core

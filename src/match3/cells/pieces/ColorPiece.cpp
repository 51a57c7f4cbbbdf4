/*
 * Gives the colour-matched pieces one entry for hits and three ways off the board. BeTriggered
 * passes the hit to the fixed layer and the label, then lets the subclass choose in Remove between
 * Pop, Gather and GiveWay. isDying_ guards the time from the first hit until OnDespawn.
 */
#include "match3/cells/pieces/ColorPiece.h"

#include "match3/board/Grid.h"
#include "match3/board/Managers.h"
#include "match3/board/MatchGlobalConfig.h"
#include "match3/cells/CellActions.h"
#include "match3/cells/CellObjectPool.h"
#include "match3/props/PropManager.h"
#include "match3/props/effects/EffectManager.h"

namespace Zorvik::Match3Core {

using namespace CellActions;

void ColorPiece::BeTriggered(EliminateReason reason, GridPosition selfPos) {
  if (isDying_ || !IsSpawned() || Ignores(reason)) return;
  // Set before the hit spreads, so a hit that comes back during the removal stops at the check
  // above.
  isDying_ = true;
  gridPos = selfPos;

  // The layers here see a plain match, whatever the real reason was.
  const EliminateReason plainMatch{.reasonType = EliminateReasonType::color_match, .cellType = CellType::normal};
  GridAt(selfPos).fixedGrid.BeTriggered(plainMatch, selfPos);
  MiddleCell::BeTriggered(plainMatch, selfPos);

  Remove(reason.reasonType, selfPos);
  RecordRemoval();
  PublishCollect(selfPos, Type(), color);
}

void ColorPiece::OnDespawn() {
  MiddleCell::OnDespawn();
  isDying_ = false;
}

void ColorPiece::Pop(EliminateReasonType type, GridPosition selfPos, Layer effectLayer) {
  const EliminateReason around{.reasonType = EliminateReasonType::color_around, .color = color, .cellType = Type()};
  Managers::propManager->TriggerAroundCells(selfPos, around, type);
  DieAfterAnim(type, selfPos);
  if (!IsColor(color)) return;
  EffectManager::Instance().PlayEffect(fmt::format("effect_normal_{}", ToInt(color)), GridAt(selfPos).transform,
                                       effectLayer);
}

void ColorPiece::Gather(GridPosition selfPos) {
  // The bare layer keeps the grid filled for a while. It must not name this cell, which a refill may take at once.
  Grid& grid = GridAt(selfPos);
  const Ref<MoveGridData> layer = grid.moveGrid;
  layer->middleCell = nullptr;
  CellObjectPool::Instance().DespawnCell(this);
  const float delay = Tuning().ComboCompleteDelay;
  grid.SetLockTypeNone(LockReasonType::eliminating, delay);
  After(grid, delay, [&grid, layer] {
    // If a refill has brought a new layer or put a cell in this one, the grid is in use again and
    // is left alone.
    if (grid.moveGrid == layer && !layer->middleCell) grid.DespawnMoveGrid();
  });
}

void ColorPiece::GiveWay(GridPosition selfPos) {
  // Unlocking must come first: a hatching piece's Die locks the grid for its new cell, and the
  // reverse order would undo that.
  GridAt(selfPos).SetLockType(LockReasonType::none);
  Die(selfPos);
}

}  // namespace Zorvik::Match3Core

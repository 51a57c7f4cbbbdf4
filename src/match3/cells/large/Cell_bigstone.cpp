/*
 * Turns hits on one grid into hits on the whole stone: the cell filters the reason, finds the
 * controller whose gplist holds its position, and hands the hit over.
 */
#include "match3/cells/large/Cell_bigstone.h"

#include <algorithm>

#include "level/EliminateManager.h"
#include "match3/board/Grid.h"
#include "match3/cells/CellActions.h"
#include "match3/cells/CellFactory.h"
#include "match3/cells/large/BigStoneCtrl.h"
#include "match3/cells/large/SpecialCtrlManager.h"

namespace Zorvik::Match3Core {
namespace {

const RegisterCell<Cell_bigstone> kRegistration(CellType::bigstone);

constexpr float kHitLockSeconds = 0.1f;

// Empty when no controller covers the position, as once the stone has left the board; the caller
// then passes the hit to nobody.
Ref<BigStoneCtrl> StoneAt(GridPosition pos) {
  for (const auto& ctrl : Managers::specialCtrlManager->DynamicCtrlList()) {
    const Ref<BigStoneCtrl> stone = ctrl.As<BigStoneCtrl>();
    if (stone && stone->cellType == CellType::bigstone && std::ranges::count(stone->gplist, pos) > 0) return stone;
  }
  return {};
}

}  // namespace

void Cell_bigstone::BeTriggered(EliminateReason reason, GridPosition selfPos) {
  if (!reason.IsPropHit() && !reason.IsColoredNeighbourHit()) return;
  Grid& grid = CellActions::GridAt(selfPos);
  grid.SetLockTypeNone(grid.GetLockType(), kHitLockSeconds);
  if (const Ref<BigStoneCtrl> stone = StoneAt(selfPos)) stone->BeTrigger(reason, selfPos);
}

void Cell_bigstone::ClickAnim() {
  EliminateManager::Instance().PlayClickSound(Type());
}

}  // namespace Zorvik::Match3Core

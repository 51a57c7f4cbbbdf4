/*
 * A hit on a cover cell changes neither its HP nor its look: it sets the grid's lock type to none,
 * and a tap plays the click sound.
 */
#include "match3/cells/obstacles/Cell_covering.h"

#include "level/EliminateManager.h"
#include "match3/board/Grid.h"
#include "match3/cells/CellActions.h"
#include "match3/cells/CellFactory.h"

namespace Zorvik::Match3Core {
namespace {

const RegisterCell<Cell_covering> kRegistration(CellType::covering);

}  // namespace

void Cell_covering::BeTriggered(EliminateReason /*reason*/, GridPosition selfPos) {
  CellActions::GridAt(selfPos).SetLockType(LockReasonType::none);
}

void Cell_covering::ClickAnim() {
  EliminateManager::Instance().PlayClickSound(Type());
}

}  // namespace Zorvik::Match3Core

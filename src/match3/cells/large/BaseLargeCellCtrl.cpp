/*
 * Takes a large obstacle's cells off the board and signs its controller off.
 */
#include "match3/cells/large/BaseLargeCellCtrl.h"

#include "core/ConstDefine.h"
#include "engine/base/Bus.h"
#include "match3/board/Grid.h"
#include "match3/cells/CellActions.h"
#include "match3/cells/large/SpecialCtrlManager.h"

namespace Zorvik::Match3Core {

void BaseLargeCellCtrl::ClearCells() const {
  for (const GridPosition pos : gplist) CellActions::GridAt(pos).DespawnMoveGridAndCell();
}

void BaseLargeCellCtrl::LeaveBoard() {
  // Read before anything is let go and published last from this local copy, so no member is
  // touched after the removal.
  const std::optional<GoalMessage> goal = DepartureGoal();
  gplist.clear();
  Managers::specialCtrlManager->RemoveCtrl(*this);
  if (goal) Bus::Publish(ConstDefine::Event_CellBeCollect, *goal);
}

}  // namespace Zorvik::Match3Core

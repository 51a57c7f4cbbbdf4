#include "match3/cells/large/EnergyBombCtrl.h"

#include "core/ConstDefine.h"
#include "engine/base/Bus.h"
#include "match3/board/Board.h"
#include "match3/board/Managers.h"
#include "match3/cells/CellActions.h"
#include "match3/rules/goals/GoalManager.h"

namespace Zorvik::Match3Core {
namespace {

const EliminateReason kEnergyWave{.reasonType = EliminateReasonType::pie};

}  // namespace

void EnergyBombCtrl::SetGoal(GoalType type, int count) {
  count_ = count;
  goalType_ = type;
  // Owned by the controller, so it ends with the level.
  collectEvent_ = Bus::Subscribe(*this, ConstDefine::Event_CellBeCollect,
                                 [this](const GoalMessage& message) { CellBeCollect(message); });
}

void EnergyBombCtrl::CellBeCollect(const GoalMessage& message) {
  if (!GoalManager::MessageCountsFor(message, goalType_) || count_ <= 0) return;
  if (--count_ == 0) Fire();
}

void EnergyBombCtrl::Fire() {
  CellActions::RecordRemoval();
  // A cell that is locked or falling is left to what holds it, the bomb's own cells as much as the others.
  for (const Ref<Grid>& grid : Managers::board->AllGrids()) {
    if (!grid || grid->IsLocked() || grid->IsFallDown()) continue;
    if (Covers(grid->gridPosition)) {
      grid->DespawnMoveGridAndCell();
    } else {
      grid->BeTriggered(kEnergyWave, true);
    }
  }
  if (skin) skin->transform->SetActive(false);
  collectEvent_.Dispose();
  LeaveBoard();
}

}  // namespace Zorvik::Match3Core

/*
 * Handles the cells that are collected instead of matched. A letter or key stays put under
 * ordinary hits and leaves by the hammer or an exit, while the two labels pay out and return to
 * the pool on the hit they are given.
 */
#include "match3/cells/pieces/Collectibles.h"

#include "core/audio/AudioType.h"
#include "match3/board/Grid.h"
#include "match3/board/Managers.h"
#include "match3/cells/CellActions.h"
#include "match3/cells/CellFactory.h"
#include "match3/cells/CellObjectPool.h"
#include "match3/rules/turn/StepManager.h"

namespace Zorvik::Match3Core {
namespace {

// The first two names are aliases of one class, so Type() is what tells a letter from a key when
// the goal is reported.
const RegisterCell<Cell_collection1> kLetterRegistration(CellType::collection1);
const RegisterCell<Cell_collection2> kKeyRegistration(CellType::collection2);
const RegisterCell<Cell_add_step5> kLabelRegistration(CellType::add_step5);

constexpr float kPassedOverLockSeconds = 0.3f;
constexpr float kCollectedLockSeconds = 0.4f;
constexpr int kLabelMoves = 5;

}  // namespace

using namespace CellActions;

void Cell_collection::BeTriggered(EliminateReason reason, GridPosition selfPos) {
  Grid& grid = GridAt(selfPos);
  if (reason.reasonType != EliminateReasonType::magic_hammer && reason.reasonType != EliminateReasonType::reach_exit) {
    // The hit passes over: the cell stays, and its grid is held for 0.3 s.
    grid.SetLockTypeNone(LockReasonType::prop_range, kPassedOverLockSeconds);
    return;
  }
  MiddleCell::BeTriggered(reason, selfPos);
  PublishCollect(selfPos, Type() == CellType::collection1 ? GoalType::collection1 : GoalType::collection2);
  grid.SetLockTypeNone(LockReasonType::collect_collection, kCollectedLockSeconds);
  Die(selfPos);
  PlayAudio(AudioType::sound_clear_drop);
}

void Cell_add_step5::BeTriggered(EliminateReason, GridPosition) {
  Managers::stepManager->SetChangeStep(kLabelMoves);
  // The object goes back to the pool here, so this must stay the last step.
  CellObjectPool::Instance().DespawnCell(this);
}

void Cell_collect_type1::BeTriggered(EliminateReason, GridPosition selfPos) {
  PublishCollect(selfPos, CellType::collect_type1);
  CellObjectPool::Instance().DespawnCell(this);
}

}  // namespace Zorvik::Match3Core

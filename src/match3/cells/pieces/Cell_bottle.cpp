/*
 * Runs the bottle through its stages: while HP is above 1, a coloured match beside it takes one
 * off and repaints it, and at 1 it waits for the hit that breaks it. BeTriggered decides, Fill
 * changes the stage, and drawColor_ carries the last colour from one hit to the next.
 */
#include "match3/cells/pieces/Cell_bottle.h"

#include "core/audio/AudioType.h"
#include "match3/board/Grid.h"
#include "match3/cells/CellActions.h"
#include "match3/cells/CellFactory.h"
#include "match3/rules/goals/ScoreManager.h"

namespace Zorvik::Match3Core {
namespace {

const RegisterCell<Cell_bottle> kRegistration(CellType::bottle);

constexpr float kHitLockSeconds = 0.1f;

}  // namespace

using namespace CellActions;

void Cell_bottle::SetInBoard(const Ref<Node>& parent) {
  MiddleCell::SetInBoard(parent);
  InitSkin(Type(), drawColor_, info.HP);
}

void Cell_bottle::BeTriggered(EliminateReason reason, GridPosition selfPos) {
  const bool isMatchBeside = reason.IsColoredNeighbourHit();
  if (reason.reasonType == EliminateReasonType::color_around && !isMatchBeside) return;
  PlayAudio(AudioType::sound_clear_bottle);

  Grid& grid = GridAt(selfPos);
  // From HP 2, a red match leaves HP 1 and red; after that a blue match changes nothing, while a
  // red one or a prop breaks it.
  if (info.HP > 1 && isMatchBeside) {
    Fill(reason.color);
    grid.SetLockTypeNone(LockReasonType::prop_range, kHitLockSeconds);
  } else if (info.HP > 1) {
    // A blast before the last stage costs no HP; it just releases the grid.
    grid.SetLockType(LockReasonType::none);
  } else if (info.HP == 1 && (reason.IsPropHit() || (isMatchBeside && reason.color == drawColor_))) {
    ReportBroken(selfPos, Type(), ScoreReason::Obstacle_Hard);
    Die(selfPos);
    grid.SetLockTypeNone(LockReasonType::prop_range, kHitLockSeconds);
  }
}

void Cell_bottle::Fill(ColorType fill) {
  --info.HP;
  drawColor_ = fill;
  InitSkin(Type(), fill, info.HP);
  Pulse();
}

void Cell_bottle::OnDespawn() {
  MiddleCell::OnDespawn();
  drawColor_ = ColorType::none;
}

}  // namespace Zorvik::Match3Core

/*
 * Cells of the large obstacles, which filter hits and hand the ones that count to the controller
 * over their position. The cells hold no link to it: CtrlAt searches the manager's live list on
 * each hit, so a controller that has been removed is no longer found. Each accepted hit also deals
 * with the grid's lock, whether or not a controller turns up.
 */
#include "match3/cells/large/LargeTiles.h"

#include <algorithm>

#include "core/audio/AudioType.h"
#include "level/EliminateManager.h"
#include "match3/board/Grid.h"
#include "match3/cells/CellActions.h"
#include "match3/cells/CellFactory.h"
#include "match3/cells/large/BigStoneCtrl.h"
#include "match3/cells/large/PieBombCtrl.h"
#include "match3/cells/large/SpecialCtrlManager.h"

namespace Zorvik::Match3Core {
namespace {

const RegisterCell<Cell_bigstone> kBigStoneRegistration(CellType::bigstone);
const RegisterCell<Cell_pie_bomb1> kPieRegistration(CellType::pie_bomb1);
const RegisterCell<Cell_energy_bomb> kEnergyRegistration(CellType::energy_bomb);

constexpr float kHitLockSeconds = 0.1f;

/// The live controller of that class and kind over `pos`.
template <class T>
Ref<T> CtrlAt(CellType type, GridPosition pos) {
  for (const auto& ctrl : Managers::specialCtrlManager->DynamicCtrlList()) {
    const Ref<T> found = ctrl.As<T>();
    // Matches the kind as well as the class, so controllers of one class with different cell types
    // are told apart.
    if (found && found->cellType == type && std::ranges::count(found->gplist, pos) > 0) return found;
  }
  return {};
}

}  // namespace

void LargeTile::ClickAnim() {
  EliminateManager::Instance().PlayClickSound(Type());
}

void Cell_bigstone::BeTriggered(EliminateReason reason, GridPosition selfPos) {
  if (!reason.IsPropHit() && !reason.IsColoredNeighbourHit()) return;
  Grid& grid = CellActions::GridAt(selfPos);
  grid.SetLockTypeNone(grid.GetLockType(), kHitLockSeconds);
  if (const Ref<BigStoneCtrl> stone = CtrlAt<BigStoneCtrl>(Type(), selfPos)) stone->BeTrigger(reason, selfPos);
}

void Cell_pie_bomb1::BeTriggered(EliminateReason reason, GridPosition selfPos) {
  // Comes before the lock is touched, so the wave changes nothing here. The energy bomb's wave has
  // the same reason type and passes over pies too.
  if (reason.reasonType == EliminateReasonType::pie) return;
  if (!reason.IsPropHit() && !reason.IsColoredNeighbourHit()) return;
  // A blast locks its range until each grid takes the hit, and a spent pie takes none.
  Grid& grid = CellActions::GridAt(selfPos);
  // Must stay ahead of BeTrigger, which sets a longer lock of its own on this grid when it takes a
  // slice.
  grid.SetLockTypeNone(grid.GetLockType(), kHitLockSeconds);
  if (const Ref<PieBombCtrl> pie = CtrlAt<PieBombCtrl>(Type(), selfPos)) pie->BeTrigger(reason, selfPos);
}

// Takes every reason, even those that the other large cells turn away, because it only frees the
// grid and plays a sound.
void Cell_energy_bomb::BeTriggered(EliminateReason /*reason*/, GridPosition selfPos) {
  CellActions::GridAt(selfPos).SetLockType(LockReasonType::none);
  CellActions::PlayAudio(AudioType::sound_clear_energy_bomb);
}

}  // namespace Zorvik::Match3Core

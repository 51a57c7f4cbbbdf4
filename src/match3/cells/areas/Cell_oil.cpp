#include "match3/cells/areas/Cell_oil.h"

#include <algorithm>

#include "core/audio/AudioType.h"
#include "engine/base/Log.h"
#include "level/EliminateManager.h"
#include "match3/board/Grid.h"
#include "match3/board/Managers.h"
#include "match3/cells/CellActions.h"
#include "match3/cells/CellFactory.h"
#include "match3/cells/CellObjectPool.h"
#include "match3/cells/areas/OilCtrl.h"
#include "match3/cells/large/SpecialCtrlManager.h"

namespace Zorvik::Match3Core {
namespace {

const RegisterCell<Cell_oil> kOil(CellType::oil);
const RegisterCell<Cell_moveoil> kMoveOil(CellType::moveoil);

constexpr float kHitLockSeconds = 0.1f;

/// By the hit points left; oil's last layer has its own.
constexpr std::string_view kOilEffects[] = {"effect_particle_oil1", "effect_particle_oil2", "effect_particle_oil3",
                                            "effect_particle_oil4", "effect_particle_oil5"};

/// The pieces that take matches beside them, and so let them through moving oil.
constexpr CellType kHeedsNeighbours[] = {CellType::firefly, CellType::factory,    CellType::mushroom,
                                         CellType::lotus,   CellType::move_stone, CellType::move_static_stone};

bool TakesDirectHit(const EliminateReason& reason) {
  return reason.reasonType == EliminateReasonType::color_match || reason.reasonType == EliminateReasonType::same ||
         reason.IsPropHit();
}

/// Takes the cell off its grid. A grid left with neither piece nor cover loses its layer, which nothing would enter.
void LeaveTop(TopObstacleCell& cell, GridPosition selfPos) {
  Grid& grid = CellActions::GridAt(selfPos);
  const Ref<MoveGridData> layer = grid.moveGrid;
  const bool isHeld =
      layer && std::ranges::any_of(layer->topObstacles, [&](const auto& top) { return top.Get() == &cell; });
  if (isHeld) std::erase_if(layer->topObstacles, [&](const auto& top) { return top.Get() == &cell; });
  CellObjectPool::Instance().DespawnCell(&cell);
  if (isHeld && !layer->middleCell && layer->topObstacles.empty()) grid.DespawnMoveGrid();
}

}  // namespace

using namespace CellActions;

void Cell_oil::BeTriggered(EliminateReason reason, GridPosition selfPos) {
  if (!TakesDirectHit(reason) && reason.reasonType != EliminateReasonType::color_around) return;
  --info.HP;
  if (info.HP > 0) {
    if (info.HP < static_cast<int>(std::size(kOilEffects))) PlayEffect(kOilEffects[info.HP], selfPos);
    InitSkin(CellType::oil, ColorType::none, info.HP);
  } else if (info.HP == 0) {
    PlayEffect(kOilEffects[0], selfPos);
    Managers::specialCtrlManager->oilCtrl().BeTrigger(reason, selfPos);
    PlayAudio(AudioType::sound_clear_oil);
    RecordRemoval();
    PublishCollect(selfPos, CellType::oil);
    Die(selfPos);
  } else {
    Log::Warning("oil被重复消除，EliminateReason：{}", reason.reasonType);
  }
  GridAt(selfPos).SetLockTypeNone(LockReasonType::prop_range, kHitLockSeconds);
}

void Cell_oil::ClickAnim() {
  EliminateManager::Instance().PlayClickSound(CellType::oil);
}

void Cell_oil::Die(GridPosition selfPos) {
  LeaveTop(*this, selfPos);
}

void Cell_moveoil::BeTriggered(EliminateReason reason, GridPosition selfPos) {
  const bool passesToPiece =
      reason.IsColoredNeighbourHit() && std::ranges::count(kHeedsNeighbours, GridAt(selfPos).GetMiddleCellType()) > 0;
  if (!TakesDirectHit(reason) && !passesToPiece) return;
  --info.HP;
  PlayAudio(AudioType::sound_clear_moveoil);
  if (info.HP > 0) {
    if (info.HP == 1) PlayEffect("effect_particle_moveoil2", selfPos);
    InitSkin(CellType::moveoil, ColorType::none, info.HP);
  } else if (info.HP == 0) {
    PlayEffect("effect_particle_moveoil1", selfPos);
    RecordRemoval();
    PublishCollect(selfPos, CellType::moveoil);
    Die(selfPos);
  } else {
    Log::Warning("moveoil被重复消除，EliminateReason：{}", reason.reasonType);
  }
  GridAt(selfPos).SetLockTypeNone(LockReasonType::prop_range, kHitLockSeconds);
}

void Cell_moveoil::ClickAnim() {
  EliminateManager::Instance().PlayClickSound(CellType::moveoil);
}

void Cell_moveoil::Die(GridPosition selfPos) {
  LeaveTop(*this, selfPos);
}

}  // namespace Zorvik::Match3Core

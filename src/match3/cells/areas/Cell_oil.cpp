#include "match3/cells/areas/Cell_oil.h"

#include <algorithm>
#include <functional>
#include <span>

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

/// By the hit points left; the last layer has its own.
constexpr std::string_view kOilEffects[] = {"effect_particle_oil1", "effect_particle_oil2", "effect_particle_oil3",
                                            "effect_particle_oil4", "effect_particle_oil5"};
constexpr std::string_view kMoveOilEffects[] = {"effect_particle_moveoil1", "effect_particle_moveoil2"};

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

/// Takes one layer of cover: the effect for the layers left and the new skin, or, when none is left, `cleared`, the
/// count and the cover's leaving. A cover hit again after it has gone is only logged.
void LoseLayer(TopObstacleCell& cell, std::span<const std::string_view> effects, const EliminateReason& reason,
               GridPosition selfPos, const std::function<void()>& cleared) {
  using namespace CellActions;
  const int hp = --cell.info.HP;
  if (hp > 0) {
    if (hp < static_cast<int>(effects.size())) PlayEffect(effects[hp], selfPos);
    cell.InitSkin(cell.Type(), ColorType::none, hp);
  } else if (hp == 0) {
    PlayEffect(effects.front(), selfPos);
    cleared();
    RecordRemoval();
    PublishCollect(selfPos, cell.Type());
    LeaveTop(cell, selfPos);
  } else {
    Log::Warning("{}被重复消除，EliminateReason：{}", cell.Type(), reason.reasonType);
  }
  GridAt(selfPos).SetLockTypeNone(LockReasonType::prop_range, kHitLockSeconds);
}

}  // namespace

using namespace CellActions;

void Cell_oil::BeTriggered(EliminateReason reason, GridPosition selfPos) {
  if (!TakesDirectHit(reason) && reason.reasonType != EliminateReasonType::color_around) return;
  LoseLayer(*this, kOilEffects, reason, selfPos, [&] {
    Managers::specialCtrlManager->oilCtrl().BeTrigger(reason, selfPos);
    PlayAudio(AudioType::sound_clear_oil);
  });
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
  PlayAudio(AudioType::sound_clear_moveoil);
  LoseLayer(*this, kMoveOilEffects, reason, selfPos, [] {});
}

void Cell_moveoil::ClickAnim() {
  EliminateManager::Instance().PlayClickSound(CellType::moveoil);
}

void Cell_moveoil::Die(GridPosition selfPos) {
  LeaveTop(*this, selfPos);
}

}  // namespace Zorvik::Match3Core

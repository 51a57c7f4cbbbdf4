/*
 * Wears a jelly down by one layer per hit, from a colour match on its cell or a passing blast;
 * other reasons leave it untouched. The last layer tells the jelly controller, then takes the cell
 * off its grid and back to the pool.
 */
#include "match3/cells/areas/Cell_jelly.h"

#include "engine/base/Log.h"
#include "match3/board/Grid.h"
#include "match3/board/Managers.h"
#include "match3/cells/CellActions.h"
#include "match3/cells/CellFactory.h"
#include "match3/cells/CellObjectPool.h"
#include "match3/cells/areas/JellyCtrl.h"
#include "match3/cells/large/SpecialCtrlManager.h"

namespace Zorvik::Match3Core {
namespace {

const RegisterCell<Cell_jelly> kRegistration(CellType::jelly);

constexpr float kBlastLockSeconds = 0.1f;

/// The effect of a layer going, by the layers left: the last one has its own.
constexpr std::string_view kLayerEffects[] = {"effect_particle_jelly1", "effect_particle_jelly2",
                                              "effect_particle_jelly3"};

bool IsPassingBlast(EliminateReasonType type) {
  using enum EliminateReasonType;
  return type == line || type == bomb || type == same || type == butterfly || type == butterfly_end;
}

}  // namespace

using namespace CellActions;

void Cell_jelly::SetInBoard(const Ref<Node>& parent) {
  if (skin) return MakeSpriteSkin(parent, false);
  MakeSpriteSkin(parent, false);
  // Raised only when the skin is first made, so a repeated call does not add to the order again.
  skin->AddOrder(1);
}

void Cell_jelly::BeTriggered(EliminateReason reason, GridPosition selfPos) {
  if (IsPassingBlast(reason.reasonType)) {
    GridAt(selfPos).SetLockTypeNone(LockReasonType::prop_range, kBlastLockSeconds);
  } else if (reason.reasonType != EliminateReasonType::color_match) {
    return;
  }

  --info.HP;
  if (info.HP > 0) {
    // Indexed by the layers left: going from 3 to 2 plays "effect_particle_jelly3", while going
    // from 4 to 3 has no effect of its own.
    if (info.HP < static_cast<int>(std::size(kLayerEffects))) PlayEffect(kLayerEffects[info.HP], selfPos);
    InitSkin(CellType::jelly, ColorType::none, info.HP);
  } else if (info.HP == 0) {
    PlayEffect(kLayerEffects[0], selfPos);
    Managers::specialCtrlManager->jellyCtrl().BeTrigger(reason, selfPos);
    Die(selfPos);
  } else {
    Log::Warning("jelly被重复消除，EliminateReason：{}", reason.reasonType);
  }
}

void Cell_jelly::Die(GridPosition selfPos) {
  // The grid has to let go first, because the pool refuses a cell that a grid still holds.
  std::erase_if(GridAt(selfPos).fixedGrid.bottomCells, [this](const auto& cell) { return cell.Get() == this; });
  CellObjectPool::Instance().DespawnCell(this);
  // Checked last, so that the bear over this grid no longer finds this jelly there.
  if (const Ref<BaseLargeCellCtrl> bear = Managers::specialCtrlManager->PosToCtrl(CellType::jelly_bear, selfPos)) {
    bear->Check();
  }
}

}  // namespace Zorvik::Match3Core

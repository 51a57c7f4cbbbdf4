/*
 * Takes hits on a chain lying over a grid cell, with info.HP as the number of links left. A
 * counted hit triggers the cells around, takes one link, then plays an effect and a change
 * animation that settles on the still picture for the new HP. The hit that brings HP to 0
 * publishes the collect, takes the chain off its grid and returns it to the pool.
 */
#include "match3/cells/obstacles/Cell_lock_chain.h"

#include "core/audio/AudioType.h"
#include "engine/base/Log.h"
#include "level/EliminateManager.h"
#include "match3/board/Grid.h"
#include "match3/board/Managers.h"
#include "match3/board/MoveGridData.h"
#include "match3/cells/CellActions.h"
#include "match3/cells/CellFactory.h"
#include "match3/cells/CellObjectPool.h"
#include "match3/cells/skins/SkeletonSkin.h"
#include "match3/props/PropManager.h"

namespace Zorvik::Match3Core {
namespace {

const RegisterCell<Cell_lock_chain> kRegistration(CellType::lock_chain);

constexpr int kMostLinks = 3;
constexpr float kHitLockSeconds = 0.1f;

bool BreaksLinks(const EliminateReason& reason) {
  using enum EliminateReasonType;
  return reason.reasonType == color_match || reason.reasonType == same || reason.IsPropHit();
}

bool HasStage(int hp) {
  return hp >= 1 && hp <= kMostLinks;
}

}  // namespace

using namespace CellActions;

// Unchecked cast: skin must already exist, which the callers test first, and SetInBoard creates it
// as a SkeletonSkin.
SkeletonSkin& Cell_lock_chain::Skeleton() const {
  return static_cast<SkeletonSkin&>(*skin);
}

void Cell_lock_chain::SetInBoard(const Ref<Node>& parent) {
  if (!skin) skin = SkeletonSkin::FromTemplate("lock_generate", parent, info.ScreenOrderLayer);
  skin->SetTransformParent(parent);
  UpdateStateSkin();
}

void Cell_lock_chain::UpdateStateSkin() {
  if (skin && HasStage(info.HP)) Skeleton().Play(fmt::format("spine_lock{}", info.HP));
}

// The closing callback reads info.HP when it runs, so a hit taken during the animation still ends
// on the newer picture.
void Cell_lock_chain::PlayThenShowStage(std::string_view animation) {
  if (skin) Skeleton().Play(animation, Use(), [this] { UpdateStateSkin(); });
}

void Cell_lock_chain::BeTriggered(EliminateReason reason, GridPosition selfPos) {
  if (!BreaksLinks(reason)) return;
  Grid& grid = GridAt(selfPos);
  if (info.HP <= 0) {
    Log::Warning("lock_chain被重复消除，EliminateReason：{}", reason.reasonType);
    return grid.SetLockTypeNone(LockReasonType::prop_range, kHitLockSeconds);
  }
  Managers::propManager->TriggerAroundCells(
      selfPos, {.reasonType = EliminateReasonType::lock_around, .cellType = CellType::lock_chain}, reason.reasonType);
  --info.HP;
  // From 3 links, the first hit leaves 2 and plays spine_lock2, the second leaves 1, and the third
  // leaves 0 and ends in Die.
  if (info.HP == 2) {
    PlayEffect("effect_particle_lock3", selfPos);
    PlayThenShowStage("spine_lock2");
  } else if (info.HP == 1) {
    PlayEffect("effect_particle_lock1_2", selfPos);
    PlayThenShowStage("spine_lock1");
  } else if (info.HP == 0) {
    PlayEffect("effect_particle_lock1_2", selfPos);
    PlayAudio(AudioType::sound_clear_lock);
    PublishCollect(selfPos, CellType::lock_chain);
    Die(selfPos);
  } else {
    // More links than it has pictures for: it still loses one a hit.
    Log::Warning("lock_chain被重复消除，EliminateReason：{}", reason.reasonType);
  }
  // The chain may already be back in the pool here, so this uses the grid reference taken before
  // Die and nothing of the cell.
  grid.SetLockTypeNone(LockReasonType::prop_range, kHitLockSeconds);
}

void Cell_lock_chain::Die(GridPosition selfPos) {
  Grid& grid = GridAt(selfPos);
  // Looks for this very object, since RemoveTopObstacle is given only a type; a chain that is not
  // listed goes straight to the pool.
  if (grid.moveGrid &&
      std::ranges::count(grid.moveGrid->topObstacles, this, [](const auto& top) { return top.Get(); })) {
    grid.RemoveTopObstacle(Type());
    // A chain over nothing leaves a cell that nothing would ever fall into.
    if (!grid.GetMiddleCell() && !grid.HasTopObstacle()) grid.DespawnMoveGrid();
  }
  CellObjectPool::Instance().DespawnCell(this);
}

void Cell_lock_chain::ClickAnim() {
  if (skin && HasStage(info.HP)) Skeleton().Play(fmt::format("spine_lock{}_huang", info.HP));
  EliminateManager::Instance().PlayClickSound(Type());
}

}  // namespace Zorvik::Match3Core

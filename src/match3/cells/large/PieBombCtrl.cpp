/*
 * Runs a pie from its first hit to the wave that follows the last. BeTrigger takes one slice per
 * hit, except for the board-wide blast, which removes the whole pie without a wave. The last slice
 * blocks input and starts three timers: Blast gathers the free grids and starts a round shake,
 * Remove clears the pie's cells and gives input back, and the third drops the shake callback. The
 * shake calls TriggerGrid, which hits each gathered grid once.
 */
#include "match3/cells/large/PieBombCtrl.h"

#include <algorithm>
#include <array>

#include "core/audio/AudioType.h"
#include "engine/tween/Tween.h"
#include "match3/board/Board.h"
#include "match3/board/Managers.h"
#include "match3/cells/CellActions.h"
#include "match3/cells/SpriteManager.h"
#include "match3/props/effects/EffectManager.h"
#include "match3/props/effects/GridShakeManager.h"
#include "match3/props/input/CellInputManager.h"
#include "match3/rules/goals/GoalMessage.h"
#include "match3/rules/goals/ScoreManager.h"

namespace Zorvik::Match3Core {
namespace {

constexpr float kHitLockSeconds = 1.1f;
constexpr float kBlastAfter = 0.8f;
constexpr float kRemovalAfter = 1.0f;
constexpr float kBlastEndsAfter = 3.0f;
constexpr float kShrinkSeconds = 0.2f;
constexpr Vec3 kLastBurstOffset{0, 0.22f, 0};

/// Where a slice's crumbs fly from, by the slices left after the hit, from the pie's middle.
constexpr std::array<Vec3, PieBombCtrl::kSlices> kSliceOffsets = {{{0.32f, -0.13f, 0},
                                                                   {0.78f, 0.18f, 0},
                                                                   {0.77f, 0.67f, 0},
                                                                   {0.3f, 0.95f, 0},
                                                                   {-0.329f, 0.98f, 0},
                                                                   {-0.75f, 0.67f, 0},
                                                                   {-0.79f, 0.16f, 0},
                                                                   {-0.329f, -0.164f, 0}}};

const EliminateReason kPieWave{.reasonType = EliminateReasonType::pie};

}  // namespace

using namespace CellActions;

void PieBombCtrl::Init(std::vector<GridPosition> gpList) {
  BaseLargeCellCtrl::Init(std::move(gpList));
  hp_ = kSlices;
}

void PieBombCtrl::BeTrigger(EliminateReason reason, GridPosition selfPos) {
  // A spent pie keeps its cells for another second until Remove, and hits in that time must not
  // start a second blast.
  if (hp_ <= 0) return;
  if (reason.reasonType != EliminateReasonType::full_bomb) return TakeSlice(selfPos);

  // Swept away whole by the board-wide blast: no wave, but it has left the board, so it counts.
  PlayAudio(AudioType::sound_done_pie_bomb1);
  hp_ = 0;
  for (const GridPosition pos : gplist) {
    // All the cells get the blast's own die time as their lock, not only the one that was hit.
    GridAt(pos).SetLockTypeNone(LockReasonType::eliminating, BaseCell::GetDieTime(EliminateReasonType::full_bomb));
  }
  ClearCells();
  if (skin) skin->transform->SetActive(false);
  LeaveBoard();
}

void PieBombCtrl::TakeSlice(GridPosition selfPos) {
  // Locks only the cell that was hit. Its 1.1 s outlast the 1.0 s to Remove when this was the last
  // slice.
  GridAt(selfPos).SetLockTypeNone(LockReasonType::eliminating, kHitLockSeconds);
  --hp_;
  PlayAudio(AudioType::sound_clear_pie_bomb1);
  const Vec3 middle = skin ? skin->transform->Position() : GridAt(selfPos).transform->Position();
  if (hp_ > 0) {
    if (skin) skin->SetSkin(SpriteManager::Instance().GetPie1Sprite(hp_));
    EffectManager::Instance().PlayEffect("effect_particle_pie_bomb1", middle + kSliceOffsets.at(hp_), true,
                                         Layer::Effect);
    return;
  }
  RecordRemoval();
  AddScore(ScoreReason::Obstacle_Big);
  EffectManager::Instance().PlayEffect("effect_particle_pie_bomb2", middle + kLastBurstOffset, true, Layer::Default);
  PlayAudio(AudioType::sound_clear_stone);
  // Input stays off until Remove allows it again, so Remove has to run after every last slice.
  Managers::cellInputManager->SetAllowOperation(false);
  // All three delays count from the last hit. The wave starts at 0.8 s, the cells go at 1.0 s
  // while it may still be spreading, and the callback ends at 3.0 s, which leaves the wave 2.2 s
  // to reach its grids.
  After(*this, kBlastAfter, [this, selfPos] { Blast(selfPos); });
  After(*this, kRemovalAfter, [this] { Remove(); });
  After(*this, kBlastEndsAfter, [this] { blast_.Reset(); });
}

void PieBombCtrl::Blast(GridPosition centre) {
  prepare2Trigger_.clear();
  std::vector<GridPosition> range;
  for (const Ref<Grid>& grid : Managers::board->AllGrids()) {
    const GridPosition pos = grid->gridPosition;
    // Leaves out the pie's own cells, which Remove clears, and grids that are locked or falling at
    // this moment. The choice is made once, so a grid that becomes free later is not hit.
    if (std::ranges::count(gplist, pos) > 0 || grid->IsLocked() || grid->IsFallDown()) continue;
    range.push_back(pos);
    prepare2Trigger_.insert(pos);
  }
  // Subscribed before the shake starts, so that its first grids are not missed.
  Managers::gridShakeManager->SubscribeGridShakeCallBack(blast_, [this](Grid& grid) { TriggerGrid(grid); });
  Managers::gridShakeManager->StartRoundShake(centre, range, ShakeSource::Pie_Bomb);
}

void PieBombCtrl::TriggerGrid(Grid& grid) {
  // The erase is both test and mark: it gives 1 the first time and 0 for a grid already hit or
  // never chosen, so repeated shakes do no harm.
  if (prepare2Trigger_.erase(grid.gridPosition) > 0) grid.BeTriggered(kPieWave, true);
}

void PieBombCtrl::Remove() {
  ClearCells();
  if (skin) Tween::Scale(skin->transform, 0, kShrinkSeconds);
  Managers::cellInputManager->SetAllowOperation(true);
  LeaveBoard();
}

std::optional<GoalMessage> PieBombCtrl::DepartureGoal() const {
  return GoalMessage{.cellType = CellType::pie_bomb1, .position = skin ? skin->transform->Position() : Vec3(0)};
}

}  // namespace Zorvik::Match3Core

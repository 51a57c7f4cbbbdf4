/*
 * Grows, draws and removes the chocolate area, whose grids are listed in gplist. A hit that
 * finishes a chocolate goes through BeTrigger, which clears CanSpread; TurnEndDo reads that flag
 * and either skips one growth or picks a grid from SpreadCandidates. Growth takes the grid into
 * the area at once but swaps the piece half a second later, with the grid locked in between.
 * Children hidden in a chocolate pass through childs_ from the old cell to the reveal.
 */
#include "match3/cells/areas/ChocolateCtrl.h"

#include <algorithm>

#include "core/ConstDefine.h"
#include "core/audio/AudioType.h"
#include "core/timer/Timer.h"
#include "core/util/Collections.h"
#include "engine/base/Log.h"
#include "match3/board/Board.h"
#include "match3/board/Grid.h"
#include "match3/board/Managers.h"
#include "match3/cells/CellActions.h"
#include "match3/cells/CellObjectPool.h"
#include "match3/props/effects/EffectManager.h"
#include "match3/rules/goals/ScoreManager.h"

namespace Zorvik::Match3Core {
namespace {

constexpr AreaLook kChocolateLook{.stem = "chocolate", .centre = "chocolate_center_solid"};
constexpr std::string_view kGrowEffect = "effect_chocolate_animation";
constexpr float kGrowSeconds = 0.5f;
/// Below, left, right and above.
constexpr GridPosition kGrowthSteps[] = {GridPosition::down, GridPosition::left, GridPosition::right, GridPosition::up};

}  // namespace

using namespace CellActions;

ChocolateCtrl::ChocolateCtrl() : AreaCtrl(CellType::chocolate, kChocolateLook) {}

void ChocolateCtrl::InitInScreen() {
  for (const GridPosition pos : gplist) AnimateCrateCarpet(GridAt(pos));
}

// The callback runs before this returns and before the event goes out, so callers may capture
// locals by reference.
void ChocolateCtrl::AnimateCrateCarpet(const Grid& grid, const std::function<void()>& onComplete) {
  UpdateBordersAt(grid.gridPosition);
  if (onComplete) onComplete();
  Bus::Publish(ConstDefine::Event_ChocolateSpread, true);
}

// Order matters: the children are taken while the cell is still in its grid, the position leaves
// gplist before the borders are redrawn, and the reveal waits until the old layer and cell are
// gone.
void ChocolateCtrl::BeTrigger(EliminateReason reason, GridPosition selfPos) {
  Grid& grid = GridAt(selfPos);
  const Ref<MiddleCell> chocolate = grid.GetMiddleCell();
  if (chocolate) childs_ = chocolate->TakeChildren();
  std::erase(gplist, selfPos);
  CanSpread = false;
  AnimateDestoryCarpet(grid);
  grid.SetLockTypeNone(LockReasonType::eliminating, BaseCell::GetDieTime(reason.reasonType));
  grid.DespawnMoveGridAndCell();
  CreateChildCell(selfPos);
  UpdateBordersAt(selfPos);
  AddScore(ScoreReason::Obstacle_Normal);
  PublishCollect(selfPos, CellType::chocolate);
}

// Works only while chocolate is still the grid's middle cell, so BeTrigger calls it before the
// despawn.
void ChocolateCtrl::AnimateDestoryCarpet(const Grid& grid) {
  if (grid.GetMiddleCellType() != CellType::chocolate) {
    Log::Info("Error 错误！");
    return;
  }
  UpdateBordersAt(grid.gridPosition);
}

void ChocolateCtrl::CreateChildCell(GridPosition selfPos) {
  if (childs_.empty()) return;
  Log::Info("进入have逻辑");
  // childs_ is emptied as it is handed over, so a later chocolate cannot reveal the same children
  // again.
  RevealChild(selfPos, std::exchange(childs_, {}));
}

std::vector<GridPosition> ChocolateCtrl::SpreadCandidates(const std::vector<GridPosition>& from) const {
  const Board& board = *Managers::board;
  std::vector<GridPosition> plain;
  std::vector<GridPosition> special;
  for (const GridPosition origin : from) {
    for (const GridPosition step : kGrowthSteps) {
      const GridPosition pos = origin + step;
      // A grid between two chocolates is reached from both; listing it once keeps its chance equal
      // to the others'.
      if (std::ranges::count(plain, pos) || std::ranges::count(special, pos)) continue;
      if (!board.IsVaildPos(pos) || HasCarpet(pos)) continue;
      const Grid& grid = *board.GetGrid(pos);
      if (grid.IsLocked() || grid.IsFallDown() || grid.HasTopObstacle()) continue;
      if (grid.HasProp()) {
        special.push_back(pos);
      } else if (grid.HasMatchedCell()) {
        plain.push_back(pos);
      }
    }
  }
  return plain.empty() ? special : plain;
}

void ChocolateCtrl::TurnEndDo() {
  // The flag is set again whatever it was: after a turn with a hit it was false, so nothing grows
  // now, but the next turn without a hit does grow.
  if (!std::exchange(CanSpread, true)) return;
  const std::vector<GridPosition> candidates = SpreadCandidates(gplist);
  if (candidates.empty()) return;
  TryCreateChocolateAt(candidates[Util::GetRandomInt(0, static_cast<int>(candidates.size()))]);
}

void ChocolateCtrl::TryCreateChocolateAt(GridPosition position) {
  if (HasCarpet(position) || !Managers::board->IsVaildPos(position)) return;
  Grid& grid = GridAt(position);
  grid.SetLockType(LockReasonType::generate_cell);
  // The area owns the grid from here on, though the old piece stays in place until the delay ends.
  gplist.push_back(position);

  EffectManager& effects = EffectManager::Instance();
  const Ref<EffectObject> effect = effects.PlayEffect(kGrowEffect, grid.transform->Position(), false, Layer::Effect);
  if (effect) effect->GetNode().SetLocalScale(Vec3(Managers::board->AdjustBoardRatio()));
  PlayAudio(AudioType::sound_create_chocolate);

  // The grid is looked up again by position when the delay ends. Chocolate replaces the piece
  // before this lock is lifted, so the grid is not released with the old piece in it.
  After(*this, kGrowSeconds, [this, position, effect] {
    if (effect) EffectManager::Instance().DespawnEffect(kGrowEffect, effect);
    UpdateBordersAt(position);
    Cover(position);
    GridAt(position).SetLockType(LockReasonType::none);
    Bus::Publish(ConstDefine::Event_ChocolateSpread, true);
  });
}

// The piece under new chocolate leaves without a trace. Its grid may have lost its layer meanwhile.
void ChocolateCtrl::Cover(GridPosition position) {
  MoveGridData& layer = EnsureMoveGrid(position);
  CellObjectPool::Instance().DespawnCell(std::exchange(layer.middleCell, nullptr));
  MiddleCell* chocolate = CellObjectPool::Instance().Spawn<MiddleCell>(CellType::chocolate, false);
  chocolate->info.HP = 1;
  layer.middleCell = chocolate;
  layer.SetGridPos(position);
}

void ChocolateCtrl::TryCreateChocolateAt(GridPosition position, CellQueue mcq) {
  if (HasCarpet(position) || !Managers::board->IsVaildPos(position)) {
    // The queue was handed over by the caller, so children with nowhere to hide are despawned
    // here.
    for (MiddleCell* child : mcq) CellObjectPool::Instance().DespawnCell(child);
    return;
  }
  Log::Info("chocolate grow：{}", position.ToString());
  Grid& grid = GridAt(position);
  grid.SetLockType(LockReasonType::generate_cell);
  gplist.push_back(position);
  AnimateCrateCarpet(grid, [&grid] { grid.SetLockType(LockReasonType::none); });

  MoveGridData& layer = EnsureMoveGrid(position);
  MiddleCell* chocolate = CellObjectPool::Instance().Spawn<MiddleCell>(CellType::chocolate, false);
  layer.middleCell = chocolate;
  layer.SetGridPos(position);
  chocolate->SetChildrenMiddleCells(std::move(mcq));
}

}  // namespace Zorvik::Match3Core

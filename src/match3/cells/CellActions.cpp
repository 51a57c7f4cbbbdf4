/*
 * Gives the kinds of cell one place to reach the board and the level's managers, so that their own
 * code needs neither. Most functions look up the grid at a position and pass the call on. The
 * longer path is the reveal: RevealChild picks a child from the stack of a cell that has left,
 * Reveal locks the grid and puts the child's kind there, and the whole stack then goes back to the
 * pool.
 */
#include "match3/cells/CellActions.h"

#include "core/ConstDefine.h"
#include "level/EliminateManager.h"
#include "match3/board/Board.h"
#include "match3/board/Managers.h"
#include "match3/board/WallManager.h"
#include "match3/cells/CellObjectPool.h"
#include "match3/cells/areas/ChocolateCtrl.h"
#include "match3/cells/areas/FootClothCtrl.h"
#include "match3/cells/large/SpecialCtrlManager.h"
#include "match3/props/effects/EffectManager.h"
#include "match3/rules/goals/GoalMessage.h"
#include "match3/rules/goals/ScoreManager.h"
#include "progress/recorders/RecorderManager.h"

namespace Zorvik::Match3Core::CellActions {
namespace {

constexpr float kNewCellLockSeconds = 0.3f;

void Reveal(GridPosition pos, MiddleCell& child) {
  // The lock comes first, so that it covers the chocolate branch too, which returns early.
  LockForNewCell(pos);
  const CellType type = child.Type();
  if (type == CellType::chocolate) {
    // The chocolate's own children are taken out of it, as it goes back to the pool after this and
    // would drag them along.
    Managers::specialCtrlManager->chocolateCtrl().TryCreateChocolateAt(pos, child.TakeChildren());
    return;
  }

  MoveGridData& layer = EnsureMoveGrid(pos);
  if (type == CellType::stone || type == CellType::move_static_stone) {
    // These two draw their stage when they are put on the board.
    layer.middleCell = CellObjectPool::Instance().Spawn<MiddleCell>(type, true);
    // A fresh cell starts with the full hit points of its kind, and Spawn may already have drawn
    // it so under the pool's root. The child's remaining points must therefore be copied before
    // SetInBoard is called here.
    layer.middleCell->info.HP = child.info.HP;
    layer.middleCell->SetInBoard(layer.transform);
  } else {
    layer.SetMiddleCell(child, true);
  }
  layer.SetGridPos(pos);
  GridAt(pos).CollectAtExit();
}

}  // namespace

Grid& GridAt(GridPosition pos) {
  // Dereferences at once, so there must be a grid at `pos`; MiddleCellAt below copes with a
  // missing one.
  return *Managers::board->GetGrid(pos);
}

MiddleCell* MiddleCellAt(GridPosition pos) {
  const Ref<Grid> grid = Managers::board->FindGrid(pos);
  return grid ? grid->GetMiddleCell().Get() : nullptr;
}

MoveGridData& EnsureMoveGrid(GridPosition pos) {
  return GridAt(pos).EnsureMoveGrid();
}

void LockForNewCell(GridPosition pos) {
  GridAt(pos).SetLockTypeNone(LockReasonType::generate_cell, kNewCellLockSeconds);
}

// Neighbours beyond the edge are not found and do not count: in a corner of the board only two of
// the four can allow the swap. The wall test takes both positions, as a wall stands between two
// grids.
bool CanBeSwappedAway(GridPosition pos) {
  return std::ranges::any_of(GridPosition::fourNeighbours, [pos](GridPosition step) {
    const Ref<Grid> neighbour = Managers::board->FindGrid(pos + step);
    return neighbour && neighbour->IsSwapable() && Managers::wallManager->CanMove(pos, pos + step);
  });
}

bool HasCarpet(GridPosition pos) {
  return Managers::specialCtrlManager->footClothCtrl().HasCarpet(pos);
}

void LayFootCloth(GridPosition pos) {
  Managers::specialCtrlManager->footClothCtrl().TryCreateFootClothAt(pos);
}

void PlayAudio(AudioType sound) {
  EliminateManager::Instance().PlayAudio(sound);
}

void PlayEffect(std::string_view name, GridPosition pos) {
  EffectManager::Instance().PlayEffect(name, GridAt(pos).transform, Layer::Effect);
}

void AddScore(ScoreReason reason) {
  Managers::scoreManager->AddScore(reason);
}

void RecordRemoval() {
  RecorderManager::Instance().Record(RecorderType::Eliminate_except_tools, 1, false);
}

void PublishCollect(GridPosition pos, CellType type, ColorType color) {
  Bus::Publish(ConstDefine::Event_CellBeCollect,
               {.cellType = type, .color = color, .position = GridAt(pos).transform->Position()});
}

void PublishCollect(GridPosition pos, GoalType goal, CellType type) {
  Bus::Publish(ConstDefine::Event_CellBeCollect,
               {.cellType = type, .goalType = goal, .position = GridAt(pos).transform->Position()});
}

void ReportBroken(GridPosition pos, CellType type, ScoreReason score) {
  RecordRemoval();
  AddScore(score);
  PublishCollect(pos, type);
}

// Takes the queue by value, so the caller must have given it up. With the colours red, none and
// none, the second child is revealed; an empty or fully coloured queue reveals nothing.
void RevealChild(GridPosition pos, CellQueue children) {
  const auto revealed = std::ranges::find(children, ColorType::none, &MiddleCell::color);
  if (revealed != children.end()) Reveal(pos, **revealed);
  // Runs after Reveal, which still reads the child's type, hit points and children.
  for (MiddleCell* child : children) CellObjectPool::Instance().DespawnCell(child);
}

}  // namespace Zorvik::Match3Core::CellActions

/*
 * Fills one travelling layer with pieces from the cell pool and hangs the middle cell's skin under
 * the layer's node, so that it rides along when the node moves. Questions of permission ask the
 * middle cell and the top obstacles together, while a hit reaches just one piece. Despawn empties
 * the layer and hands on a callback still waiting for a move.
 */
#include "match3/board/MoveGridData.h"

#include <algorithm>

#include "core/timer/Timer.h"
#include "engine/tween/Tween.h"
#include "match3/cells/CellObjectPool.h"

namespace Zorvik::Match3Core {

MoveGridData::MoveGridData(const Ref<Node>& parent) : transform(Node::Create("MoveGrid", parent)) {}

void MoveGridData::SetTransformParent(const Ref<Node>& parent) {
  transform->SetParent(parent);
  // A killed move or pulse can leave the node off centre or out of scale, so both are reset along
  // with the parent.
  transform->SetLocalPosition(Vec3(0));
  transform->SetLocalScale(1);
}

void MoveGridData::Despawn(const Ref<Node>& parent) {
  Tween::KillAll(transform);
  // KillAll has dropped the tween that would have reported, so a timer calls the waiting callback
  // instead. The exchange empties the field, and a reused layer can't report it again.
  if (pendingDone_) After(*this, 0, std::exchange(pendingDone_, nullptr));
  topObstacles.clear();
  middleCell = nullptr;
  IsFallDown = false;
  SetTransformParent(parent);
}

void MoveGridData::AddTopObstacle(const Ref<TopObstacleCell>& cell) {
  if (!cell) return;
  topObstacles.push_back(cell);
  // Layers 1, 3, 2 become 3, 2, 1, and equal layers keep the order in which they were added.
  // BeTriggered relies on this when it takes the front.
  std::ranges::stable_sort(topObstacles, std::greater(), [](const auto& top) { return top->info.LogicLayer; });
}

bool MoveGridData::HasTopObstacle(CellType type) const {
  return std::ranges::any_of(topObstacles, [type](const auto& top) { return top->Type() == type; });
}

bool MoveGridData::Allows(bool CellInfo::*flag) const {
  const auto allows = [flag](const auto& cell) { return cell->info.*flag; };
  // The middle cell is tested before it is read. Without top obstacles `all_of` is true, and the
  // middle cell alone decides.
  return middleCell && allows(middleCell) && std::ranges::all_of(topObstacles, allows);
}

bool MoveGridData::IsMoveable() const {
  return Allows(&CellInfo::IsMoveable);
}

bool MoveGridData::IsSwapable() const {
  return Allows(&CellInfo::IsSwapable);
}

ColorType MoveGridData::GetColorType() const {
  return middleCell ? middleCell->color : ColorType::none;
}

void MoveGridData::SetGridPos(GridPosition pos) {
  if (middleCell) middleCell->gridPos = pos;
}

void MoveGridData::SetMiddleCell(CellType cellType, ColorType color, int hp, bool haveCreateAnim) {
  middleCell = CellObjectPool::Instance().Spawn<MiddleCell>(cellType, true);
  if (!middleCell) return;
  // The colour must be set first, because ShowMiddleCell reads it from the cell.
  middleCell->color = color;
  ShowMiddleCell(hp, haveCreateAnim);
}

void MoveGridData::SetMiddleCell(MiddleCell& mc, bool haveCreateAnim) {
  middleCell = CellObjectPool::Instance().Spawn<MiddleCell>(mc.Type(), true);
  if (!middleCell) return;
  middleCell->color = mc.color;
  middleCell->info.HP = mc.info.HP;
  ShowMiddleCell(mc.info.HP, haveCreateAnim);
  // The children are taken only once the copy exists; if the spawn gives nothing, they stay with
  // `mc`.
  middleCell->SetChildrenMiddleCells(mc.TakeChildren());
}

void MoveGridData::ShowMiddleCell(int hp, bool haveCreateAnim) {
  MiddleCell& cell = *middleCell;
  // The cells of a large obstacle have no skin.
  if (!cell.skin) return;
  cell.skin->SetTransformParent(transform);
  if (haveCreateAnim) {
    cell.skin->SetSkin(cell.Type(), cell.color, hp);
    cell.GenerateAnim();
  } else {
    cell.InitSkin(cell.Type(), cell.color, hp);
  }
}

void MoveGridData::BeTriggered(GridPosition selfPos, EliminateReason reason) {
  if (!topObstacles.empty()) {
    topObstacles.front()->BeTriggered(reason, selfPos);
  } else if (middleCell) {
    middleCell->BeTriggered(reason, selfPos);
  }
}

void MoveGridData::ClickReaction() {
  if (topObstacles.empty() && middleCell) middleCell->ClickAnim();
}

void MoveGridData::HintAnim(bool play, int dir) {
  if (middleCell) middleCell->HintAnim(play, dir);
}

}  // namespace Zorvik::Match3Core

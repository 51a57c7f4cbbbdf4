/*
 * Moves the pieces of the board one step at a time and keeps a record of each fall. Update drops
 * stale records, resumes halted pieces, starts new falls, moves the pictures and then watches for
 * rest, in that order. A layer changes grids at the start of a step, while its node still has the
 * way to go; Arrive then chains the next step or ends the fall. Matches and hits move a record
 * from falls_ to halted_, from where a later Update may put it back.
 */
#include "match3/rules/falling/FallDownManager.h"

#include "engine/render/ClipArea.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "match3/board/Board.h"
#include "match3/board/Managers.h"
#include "match3/board/MatchGlobalConfig.h"
#include "match3/cells/Cell.h"
#include "match3/cells/large/PortalCtrl.h"
#include "match3/cells/large/SpecialCtrlManager.h"
#include "match3/props/effects/EffectManager.h"
#include "match3/props/effects/GridShakeManager.h"
#include "match3/rules/falling/SpawnCellManager.h"

namespace Zorvik::Match3Core {
namespace {

constexpr float kDoorTime = 1;
constexpr float kEmergeTime = 0.12f;
constexpr float kEmergeScale = 0.5f;
constexpr float kEmergeAlpha = 0.2f;
/// How many grids from its spawn point's centre a new piece may pass on its way in, to the side and below.
constexpr float kEntryReach = 1.5f;

/// Where a grid `step` away has its centre, in a grid's own space.
Vec3 OffsetOf(GridPosition step) {
  return Vec3(step.column, step.row, 0) * CellSize();
}

Grid& GridOf(const FallDownData& fall) {
  return *Managers::board->GetGrid(fall.TargetGridPos);
}

/// A new piece shows only below the top edge of the grid that it enters by, as if it came from under the board.
void ClipAtTopOf(MoveGridData& layer, const Grid& spawnPoint) {
  // The box spans 1.5 cells to each side of the centre and below it, but only 0.5 above, which is
  // the top edge. ToWorld may swap the order of the corners, hence the min and max.
  const Vec2 corner = spawnPoint.transform->ToWorld(Vec3(-kEntryReach, -kEntryReach, 0) * CellSize());
  const Vec2 opposite = spawnPoint.transform->ToWorld(Vec3(kEntryReach, 0.5f, 0) * CellSize());
  const Ref<ClipArea> area = layer.transform->GetOrAdd<ClipArea>();
  area->SetArea({glm::min(corner, opposite), glm::max(corner, opposite)});
  area->SetEnabled(true);
}

/// Once it is inside, joins a match or goes elsewhere, nothing cuts it or the effects that it carries: a piece may
/// leave the board when it is collected.
void SetClipped(const MoveGridData& layer, bool clipped) {
  if (ClipArea* const area = layer.transform->Get<ClipArea>()) area->SetEnabled(clipped);
}

/// Its layer was swapped or carried off, and is no longer where the fall was taking it.
bool IsStale(const FallDownData& fall) {
  return !fall.layer || GridOf(fall).moveGrid != fall.layer;
}

// Serves erase_if as well. The clip has to be lifted here, because once the record is gone nothing
// in this class would find the layer to do it.
bool DropIfStale(const FallDownData& fall) {
  if (!IsStale(fall)) return false;
  if (fall.layer) SetClipped(*fall.layer, false);
  return true;
}

void FlashDoor(std::string_view effect, const Grid& grid, float offset) {
  const Vec3 position = grid.transform->ToWorld({0, offset, 0});
  if (const auto door = EffectManager::Instance().PlayEffect(effect, position, false, Layer::Default)) {
    door->DelayDeSpawn(kDoorTime);
  }
}

void EmergeFromPortal(MoveGridData& layer) {
  layer.transform->SetLocalScale(kEmergeScale);
  Tween::Scale(layer.transform, 1, kEmergeTime);

  MiddleCell& cell = *layer.middleCell;
  const Ref<SpriteRenderer> sprite = cell.Type() == CellType::normal ? cell.skin->GetSpriteRenderer() : nullptr;
  if (!sprite) return;
  sprite->SetAlpha(kEmergeAlpha);
  cell.skin->hasChangeAlpha = true;
  Tween::Fade(sprite, 1, kEmergeTime).OwnedBy(cell.Use());
}

Routine TriggerCollectionCell(Ref<Grid> grid) {
  co_await EndOfFrame();
  grid->CollectAtExit();
}

}  // namespace

void FallDownManager::Update() {
  if (!Managers::board) return;
  // Has to come first: the movement below follows fall.layer without a test, and a stale record
  // may have an empty one.
  std::erase_if(falls_, DropIfStale);
  ResumeHaltedPieces();
  if (allowFallDown_) CheckFallDownGrids();
  UpdateFallDownCellPosition();
  WatchForRest();
}

void FallDownManager::SetFallable(bool enableFall) {
  allowFallDown_ = enableFall;
  if (enableFall) return;
  // The records stay in falls_, so Update still carries these pieces to the centre, where Arrive
  // finds falling switched off and parks them.
  for (const FallDownData& fall : falls_) {
    if (IsStale(fall)) continue;
    fall.layer->IsFallDown = false;
    // A piece that was shot in flight keeps its lock until it has gone.
    if (GridOf(fall).GetLockType() != LockReasonType::eliminating) GridOf(fall).SetLockType(LockReasonType::none);
  }
}

// From the bottom up, so that each piece finds the grid that the one below has just left: a column starts as one.
void FallDownManager::CheckFallDownGrids() {
  const Board& board = *Managers::board;
  for (int column = 0; column < board.Columns(); ++column) {
    for (int row = 0; row < board.Rows(); ++row) {
      Grid* const grid = board.GridAt({row, column});
      if (!grid || grid->IsBusy()) continue;
      const GridPosition pos = grid->gridPosition;
      if (grid->IsMoveable()) {
        const GridPosition target = FindFallDownGridPosition(pos);
        if (target != GridPosition::none) SetFallCell(*grid->moveGrid, pos, target);
      } else if (!grid->moveGrid && Managers::spawnCellManager->IsSpawnPoint(pos)) {
        SpawnACell(pos);
      }
    }
  }
}

// The reference points into falls_ and is void as soon as a record is added or erased. A layer has
// one record at most, so a piece in motion keeps its speed and frame count.
FallDownData& FallDownManager::BeginFall(MoveGridData& layer) {
  layer.IsFallDown = true;
  if (FallDownData* fall = FindFall(&layer)) return *fall;
  return falls_.emplace_back(FallDownData{.layer = layer, .CurrentSpeed = Tuning().FallDownStartSpeed});
}

void FallDownManager::SetFallCell(MoveGridData& moveGrid, GridPosition cur, GridPosition tar) {
  // Asked before BeginFall, after which a record would be found every time. Only a piece that
  // starts from rest cancels the shake.
  if (!FindFall(&moveGrid)) Managers::gridShakeManager->CancelGridShake(cur);
  FallDownData& fall = BeginFall(moveGrid);
  Grid& from = *Managers::board->GetGrid(cur);
  Grid& to = *Managers::board->GetGrid(tar);
  from.moveGrid = nullptr;
  to.moveGrid = moveGrid;
  moveGrid.SetGridPos(tar);
  fall.TargetGridPos = tar;

  // Places are worked out in the grids' own space: rounding then treats a whole column alike, on any screen.
  Node& node = *moveGrid.transform;
  node.SetParent(to.transform);
  if (Managers::specialCtrlManager->portalCtrl().Connects(cur, tar)) {
    // The piece comes out from one cell above the exit and heads straight down, wherever the
    // entrance lies. Its speed is kept.
    node.SetLocalPosition(OffsetOf(GridPosition::up));
    fall.TargetDirection = FallDownData::DirectionOf(GridPosition::down);
    FlashDoor("effect_door2_do", from, -PortalCtrl::kDoorOffset);
    FlashDoor("effect_door1_do", to, PortalCtrl::kDoorOffset);
    return EmergeFromPortal(moveGrid);
  }

  const Vec3 direction = FallDownData::DirectionOf(tar - cur);
  // A straight step keeps what the piece overshot: at y -0.1 with a cell size of 1, it now starts
  // at 1 - 0.1 = 0.9. A turn starts from the old grid's centre at the starting speed, and so does
  // a first step, whose direction was still zero.
  const bool goesStraightOn = direction == fall.TargetDirection;
  node.SetLocalPosition(OffsetOf(cur - tar) + (goesStraightOn ? node.LocalPosition() : Vec3(0)));
  if (!goesStraightOn) fall.CurrentSpeed = Tuning().FallDownStartSpeed;
  fall.TargetDirection = direction;
}

void FallDownManager::EnterFromAbove(GridPosition spawnPoint, GridPosition target) {
  Grid& grid = *Managers::board->GetGrid(target);
  MiddleCell& cell = Managers::spawnCellManager->Spawn(spawnPoint);
  MoveGridData& layer = grid.EnsureMoveGrid();
  layer.middleCell = cell;
  layer.SetGridPos(target);
  cell.skin->SetTransformParent(layer.transform);

  // One cell above the spawn point, so for a target right below that point the offset is two cells
  // up. Moving along target - start brings x and y to zero together.
  const GridPosition start = spawnPoint + GridPosition::up;
  layer.transform->SetLocalPosition(OffsetOf(start - target));
  ClipAtTopOf(layer, *Managers::board->GetGrid(spawnPoint));
  FallDownData& fall = BeginFall(layer);
  fall.TargetGridPos = target;
  fall.TargetDirection = FallDownData::DirectionOf(target - start);
  fall.isEntering = true;
}

void FallDownManager::UpdateFallDownCellPosition() {
  const MatchGlobalConfig& tuning = Tuning();
  std::vector<FallDownData> arrivals;
  for (FallDownData& fall : falls_) {
    const float gain = tuning.FalldownAccelerationCurve.Evaluate(static_cast<float>(++fall.CurrentFrame));
    fall.CurrentSpeed = std::clamp(fall.CurrentSpeed + gain, 0.0f, tuning.FallDownMaxSpeed);
    // A piece passes one grid in a frame at most, so a slow frame must not carry its picture any further.
    const float distance = std::min(fall.CurrentSpeed * Time::Delta(), CellSize());
    Node& node = *fall.layer->transform;
    node.SetLocalPosition(node.LocalPosition() + fall.TargetDirection * distance);
    // Collected as copies, because Arrive erases from falls_ and would upset this loop. They keep
    // the order of falls_, so a leading piece frees its grid before its follower looks for one.
    if (node.LocalPosition().y <= 0) arrivals.push_back(fall);
  }
  for (const FallDownData& fall : arrivals) Arrive(fall);
}

void FallDownManager::Arrive(const FallDownData& fall) {
  MoveGridData& layer = *fall.layer;
  SetClipped(layer, false);
  // The argument is a copy, so the flag is cleared in the live record.
  if (FallDownData* const going = FindFall(&layer)) going->isEntering = false;
  const bool isFree = allowFallDown_ && !fall.stopsAtArrival;
  const GridPosition next = isFree ? FindFallDownGridPosition(fall.TargetGridPos) : GridPosition::none;
  if (next != GridPosition::none) return SetFallCell(layer, fall.TargetGridPos, next);

  CheckAndRemoveFllDownCell(layer);
  layer.IsFallDown = false;
  layer.transform->SetLocalPosition(Vec3(0));
  // A piece that was stopped, or that arrives with falling switched off, is only centred: its grid
  // is not unlocked here and no match check is asked for.
  if (isFree) FallDownComplete(GridOf(fall));
}

void FallDownManager::FallDownComplete(Grid& grid) {
  grid.SetLockType(LockReasonType::none);
  if (const Ref<MiddleCell> cell = grid.GetMiddleCell()) cell->FallStopAnim();
  CheckMatchDelay();
  if (grid.HasCollection() && IsCollectionPos(grid.gridPosition)) StartRoutine(*this, TriggerCollectionCell(grid));
}

void FallDownManager::StopFallDown(const Grid& grid) {
  if (FallDownData* fall = FindFall(grid.moveGrid.Get())) fall->stopsAtArrival = true;
}

void FallDownManager::CheckAndRemoveFllDownCell(const MoveGridData& moveGridData) {
  const auto isItsFall = [&](const FallDownData& fall) { return fall.layer.Get() == &moveGridData; };
  std::erase_if(falls_, isItsFall);
  std::erase_if(halted_, isItsFall);
}

bool FallDownManager::CanJoinMatch(const Grid& grid) const {
  if (!FindFall(grid.moveGrid.Get()) || grid.GetLockType() == LockReasonType::eliminating) return false;
  // The walk starts at the grid itself, which is taken, and goes down to row 0. A free grid on the
  // way means that the piece may fall on, so it does not join yet.
  for (GridPosition pos = grid.gridPosition; pos.row >= 0; --pos.row) {
    if (CanBeCellFall(pos)) return false;
  }
  return glm::length(grid.moveGrid->transform->LocalPosition()) <= Tuning().FallDownCellJoinMatchDistance * CellSize();
}

Ref<Grid> FallDownManager::CanJoinBeTriggered(const Grid& grid) const {
  const auto isFallingInto = [this](const Grid& target) {
    return target.IsFallDown() && FindFall(target.moveGrid.Get());
  };
  if (grid.IsLocked() || !isFallingInto(grid)) return {};

  for (const GridPosition step : {GridPosition::zero, GridPosition::down}) {
    const Ref<Grid> other = Managers::board->FindGrid(grid.gridPosition + step);
    if (!other || !isFallingInto(*other)) continue;
    // Measured from the centre of the grid that was hit. With a cell size of 1, a piece 0.8 above
    // the centre of the grid below is at -1 + 0.8 = -0.2, so 0.2 away.
    const float distance = glm::length(OffsetOf(step) + other->moveGrid->transform->LocalPosition());
    if (distance <= Tuning().FallDownCellJoinBeTriggeredDistance * CellSize()) return other;
  }
  return {};
}

void FallDownManager::FallDownCellToMatchCell(Grid& grid) {
  if (const FallDownData* found = FindFall(grid.moveGrid.Get())) {
    // Copied before the removal, which erases the record that the pointer leads to. The removal
    // clears halted_ as well, so the copy is added after it.
    const FallDownData fall = *found;
    CheckAndRemoveFllDownCell(*fall.layer);
    SetClipped(*fall.layer, false);
    halted_.push_back(fall);
  }
  grid.SetLockType(LockReasonType::none);
  if (grid.moveGrid) grid.moveGrid->IsFallDown = false;
}

void FallDownManager::ResumeHaltedPieces() {
  // Takes the whole list out, so that pieces which still have to wait can be pushed back during
  // the loop.
  for (const FallDownData& halt : std::exchange(halted_, {})) {
    if (DropIfStale(halt)) continue;
    if (GridOf(halt).IsLocked() || !halt.layer->middleCell) {
      halted_.push_back(halt);
    } else {
      // The piece takes up its old target and direction from where it hangs, but with the starting
      // speed and a frame count of 0.
      FallDownData& fall = BeginFall(*halt.layer);
      fall.TargetGridPos = halt.TargetGridPos;
      fall.TargetDirection = halt.TargetDirection;
      fall.isEntering = halt.isEntering;
      SetClipped(*halt.layer, halt.isEntering);
    }
  }
}

const FallDownData* FallDownManager::FindFall(const MoveGridData* layer) const {
  const auto found = std::ranges::find(falls_, layer, [](const FallDownData& fall) { return fall.layer.Get(); });
  // A record whose handle has become empty holds null too, so a null layer must not match it.
  return layer && found != falls_.end() ? &*found : nullptr;
}

FallDownData* FallDownManager::FindFall(const MoveGridData* layer) {
  return const_cast<FallDownData*>(std::as_const(*this).FindFall(layer));
}

}  // namespace Zorvik::Match3Core

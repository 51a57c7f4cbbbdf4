/*
 * Starts what the player sees on a grid: swaps, their trail, and the reactions to taps, hints and
 * wrong swaps. A swap locks the grid, and its move is handed to the moving layer together with
 * `onComplete`. Nothing here takes that lock off again. The side that starts a swap makes the
 * sound, while `SwapBy` and `SwapByBack` move the other side silently.
 */
#include "core/audio/AudioType.h"
#include "engine/base/Log.h"
#include "level/EliminateManager.h"
#include "match3/board/Grid.h"
#include "match3/cells/Cell.h"
#include "match3/props/effects/EffectManager.h"
#include "progress/recorders/RecorderManager.h"

namespace Zorvik::Match3Core {
namespace {

// Unscoped, so that the values compare directly with the `dir` numbers given to `HintAnim`.
enum Direction { kNoDirection = -1, kUp, kRight, kDown, kLeft };

// Any length along one axis will do; a diagonal or zero step has no direction.
Direction DirectionOf(GridPosition step) {
  if (step.column == 0 && step.row != 0) return step.row > 0 ? kUp : kDown;
  if (step.row == 0 && step.column != 0) return step.column > 0 ? kRight : kLeft;
  return kNoDirection;
}

struct Trail {
  GridPosition side;
  float angle;
};

// Expects a step of one square, since only exactly 1 counts as up or right. From {2, 3} to {2, 4}
// the step is {0, 1}, which gives the right side and 180.
Trail TrailOf(GridPosition step) {
  if (step.row != 0) return step.row == 1 ? Trail{GridPosition::up, -90} : Trail{GridPosition::down, 90};
  return step.column == 1 ? Trail{GridPosition::right, 180} : Trail{GridPosition::left, 0};
}

}  // namespace

void Grid::SwapTo(GridPosition tar, Done onComplete) {
  if (!BeginSwap()) return;
  SetSpeedTrailEffect(tar, true);
  moveGrid->SwapTo(tar, std::move(onComplete));
}

void Grid::SwapToBomb(GridPosition tar, Done onComplete) {
  if (!BeginSwap()) return;
  SetSpeedTrailEffect(tar, true);
  moveGrid->SwapToBomb(tar, std::move(onComplete));
}

void Grid::SwapCombineBomb(GridPosition tar, Done onComplete) {
  if (BeginSwap()) moveGrid->SwapCombineBomb(tar, std::move(onComplete));
}

// The caller must make sure that there is a moving layer; unlike `SwapTo`, this does not check.
void Grid::SwapBy(GridPosition tar, Done onComplete) {
  SetLockType(LockReasonType::swapping);
  moveGrid->SwapBy(tar, std::move(onComplete));
}

void Grid::SwapToBack(GridPosition tar, Done onComplete) {
  EliminateManager::Instance().PlayAudio(AudioType::sound_match_swap_warn);
  RecorderManager::Instance().Record(RecorderType::Incorrect_swap, 1, false);
  SetLockType(LockReasonType::swapping);
  SetSpeedTrailEffect(tar, false);
  if (moveGrid) moveGrid->SwapToBack(tar, std::move(onComplete));
}

void Grid::SwapByBack(GridPosition tar, Done onComplete) {
  SetLockType(LockReasonType::swapping);
  if (moveGrid) {
    moveGrid->SwapByBack(tar, std::move(onComplete));
  } else if (onComplete) {
    // With nothing to move, the way back is over at once, and whoever waits for it is told.
    onComplete();
  }
}

// Without a moving layer it gives false before locking or making a sound, and the callers then
// return without running `onComplete`.
bool Grid::BeginSwap() {
  if (!moveGrid) {
    Log::Info("此处解决了");
    return false;
  }
  SetLockType(LockReasonType::swapping);
  EliminateManager::Instance().PlayAudio(AudioType::sound_match_swap);
  return true;
}

void Grid::SetSpeedTrailEffect(GridPosition tar, bool isVaildExchange) {
  const char* const name = isVaildExchange ? "effect_exchange" : "effect_exchange_invalid";
  const auto effect = EffectManager::Instance().PlayEffect(name, transform, Layer::Effect);
  if (!effect) return;
  const auto [side, angle] = TrailOf(tar - gridPosition);
  // The column becomes x and the row y, so the side {0, 1} puts the trail one cell to the right of
  // the grid's node.
  effect->GetNode().SetLocalPosition(Vec3(side.column, side.row, 0) * CellSize());
  effect->GetNode().SetLocalAngle(angle);
}

void Grid::ClickSelectReaction() {
  if (!moveGrid) {
    Log::Info("{}", lockType_);
    return;
  }
  for (const CellType type : {CellType::lock_chain, CellType::oil, CellType::moveoil, CellType::covering}) {
    // Only the first obstacle found in this order reacts, and the piece beneath it does not.
    if (const auto top = GetCell(type).As<TopObstacleCell>()) return top->ClickAnim();
  }
  moveGrid->ClickReaction();
}

void Grid::HintAnim(bool play, int dir, bool playScaleAnim) {
  // A `dir` outside 0 to 3, such as -1, names no side, so the tap reaction plays first. The moving
  // layer gets `dir` either way.
  if (play && playScaleAnim && (dir < kUp || dir > kLeft)) ClickSelectReaction();
  if (moveGrid) moveGrid->HintAnim(play, dir);
}

void Grid::PlayIncorrectSwapAnim(GridPosition self, GridPosition target) {
  // The type `normal` proves that a middle cell exists, so it is used without a check. A diagonal
  // step passes -1.
  if (GetMiddleCellType() == CellType::normal) GetMiddleCell()->IncorrectSwapAnim(DirectionOf(target - self));
}

}  // namespace Zorvik::Match3Core

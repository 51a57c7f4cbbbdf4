// What follows the landings: the match check, the collection exits and the end of the turn.
#include "core/ConstDefine.h"
#include "engine/base/Log.h"
#include "level/EliminateManager.h"
#include "match3/board/Board.h"
#include "match3/board/Managers.h"
#include "match3/board/MatchGlobalConfig.h"
#include "match3/props/PropManager.h"
#include "match3/rules/falling/FallDownManager.h"
#include "match3/rules/goals/GoalManager.h"
#include "match3/rules/matching/MatchManager.h"
#include "match3/rules/turn/StepManager.h"
#include "progress/recorders/RecorderManager.h"

namespace Zorvik::Match3Core {

// Without a board there is nothing to wait for, so the answer is yes.
bool FallDownManager::CheckAllFallDownComplete() const {
  return !Managers::board ||
         std::ranges::none_of(Managers::board->AllGrids(), [](const Ref<Grid>& grid) { return grid->IsBusy(); });
}

bool FallDownManager::IsBoardBusy() const {
  return !allowFallDown_ || IsHaveFallDownCell() || HaveSpawnCells() || !CheckAllFallDownComplete() ||
         Managers::propManager->IsFiring();
}

// The owed check and the two routines count too, since between a landing and its check the board
// already looks at rest.
bool FallDownManager::IsSettling() const {
  return isCheckOwed_ || checkMatchRoutine_.IsRunning() || checkStandRoutine_.IsRunning() || IsBoardBusy();
}

// Not every spell of work ends with a landing: a lock may outlast the falls, or a match may only loosen chains.
void FallDownManager::WatchForRest() {
  // Called at the end of Update. The flag turns a busy spell of whatever length into one check:
  // busy frames set it, and the first quiet one clears it.
  if (IsBoardBusy()) {
    isCheckOwed_ = true;
  } else if (std::exchange(isCheckOwed_, false)) {
    CheckMatchDelay();
  }
}

// Landings that come while the delay is running share its check, so five pieces that land together
// start one routine.
void FallDownManager::CheckMatchDelay() {
  if (!checkMatchRoutine_.IsRunning()) checkMatchRoutine_ = StartRoutine(*this, FallDown());
}

Routine FallDownManager::FallDown() {
  co_await Seconds(Tuning().FallDownCompleteMatchDelayTime);
  // The search runs first, and so even on a busy board. If it finds something or the board is
  // moving, the check is owed again and WatchForRest starts over once things are still.
  if (MatchManager::FindMatchOnFallDownComplete() || IsBoardBusy()) {
    isCheckOwed_ = true;
  } else if (!checkStandRoutine_.IsRunning()) {
    checkStandRoutine_ = StartRoutine(*this, CheckStand());
  }
}

// One whole frame of rest, in which a grid that has only just been emptied starts its fall.
Routine FallDownManager::CheckStand() {
  co_await NextFrame();
  co_await EndOfFrame();
  if (IsBoardBusy()) {
    isCheckOwed_ = true;
  } else {
    AllFallDownComplete();
  }
}

void FallDownManager::AllFallDownComplete() {
  if (!Managers::stepManager || Managers::stepManager->LeftSteps() >= step) return;
  Log::Info("全部下落完成 {}", falls_.size());
  MatchManager::FindMatchOnFallDownComplete();
  Try2TriggerCollectionCell();

  // Read again, as the match and the collection above may have changed the count. With step at 20
  // and 18 left, the event carries 2, and step is already 18 when listeners run.
  const int left = Managers::stepManager->LeftSteps();
  Bus::Publish(ConstDefine::Event_OnAllFallDownComplete, std::exchange(step, left) - left);
  RecorderManager::Instance().ResetRecorder(RecorderType::Match_normal);
}

void FallDownManager::TryMatchAndCollect() {
  CheckMatchDelay();
  Try2TriggerCollectionCell();
}

bool FallDownManager::IsCollectionPos(GridPosition pos) const {
  return std::ranges::find(exits_, pos) != exits_.end();
}

bool FallDownManager::Try2TriggerCollectionCell() {
  const GoalManager& goals = *Managers::goalManager;
  if (!goals.IsTarget(GoalType::collection1) && !goals.IsTarget(GoalType::collection2)) return false;

  bool hasHit = false;
  for (const GridPosition pos : exits_) {
    const Ref<Grid> grid = Managers::board->FindGrid(pos);
    // A listed exit may have no grid, and is then passed over.
    if (!grid || !grid->HasCollection()) continue;
    grid->CollectAtExit();
    hasHit = true;
  }
  return hasHit;
}

}  // namespace Zorvik::Match3Core

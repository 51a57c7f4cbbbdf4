/*
 * Keeps the number of moves left and settles the level's outcome when the falling of a turn ends.
 * UseStep spends a move through SetChangeStep, so that the count, the published event and the
 * tracking data change together. Hits that end no turn reach the same decision through a timer
 * that waits for the board to stand.
 */
#include "match3/rules/turn/StepManager.h"

#include <algorithm>
#include <utility>

#include "bridge/ads/AdManager.h"
#include "bridge/tracking/EliminateDataTrack.h"
#include "core/ConstDefine.h"
#include "level/EliminateManager.h"
#include "match3/board/Managers.h"
#include "match3/rules/falling/FallDownManager.h"
#include "match3/rules/goals/GoalManager.h"
#include "match3/rules/turn/LevelStateManager.h"
#include "progress/recorders/RecorderManager.h"

namespace Zorvik::Match3Core {
namespace {

constexpr float kCheckDelay = 1;

}  // namespace

bool IsBoardAtRest() {
  return EliminateManager::Instance().CheckStandState() && !Managers::fallManager->IsSettling();
}

void StepManager::Init(int stepCount) {
  stepCount_ = stepCount;
  Bus::Publish(ConstDefine::Event_ChangeStep, stepCount);
  // A second call resets the count but must not subscribe again, or each turn end would be decided
  // twice.
  if (std::exchange(isListening_, true)) return;
  Bus::Subscribe(Managers::Level(), ConstDefine::Event_OnAllFallDownComplete, [this] { CheckLevelStateChange(); });
}

void StepManager::SetChangeStep(int num) {
  // With 3 moves left, -5 becomes -3, so the count stops at 0 and the tracking below receives the
  // change really made.
  num = std::max(num, -stepCount_);
  stepCount_ += num;
  // Otherwise the turn under way, and those after it, would seem to have used no move and would never end.
  if (num > 0) Managers::fallManager->step += num;
  Bus::Publish(ConstDefine::Event_ChangeStep, stepCount_);
  EliminateDataTrack::Instance().CommonData.u_move_left += num;
}

void StepManager::UseStep(bool checkFail) {
  SetChangeStep(-1);
  RecorderManager::Instance().Record(RecorderType::No_make_tools_step_continuous, 1, false);
  ++EliminateDataTrack::Instance().CommonData.u_move_used;
  AdManager::Instance().CheckIsCanGenerateAdGift(true, false);
  Bus::Publish(ConstDefine::Event_UseStep, 1);
  if (checkFail && stepCount_ == 0 && Managers::goalManager->IsVictory()) {
    Managers::stateManager->ChangeState(LevelState::Complete);
  }
}

void StepManager::CheckLevelStateChange() {
  LevelStateManager& state = *Managers::stateManager;
  // The goals are tested first, so a last move that reaches them wins although no move is left.
  if (Managers::goalManager->IsVictory()) {
    state.ChangeState(LevelState::Complete);
    state.VictoryView();
  } else if (stepCount_ == 0) {
    state.ChangeState(LevelState::Fail, FailReason::Step_WentOff);
  }
}

void StepManager::DelayCheckLevelVictory() {
  // Restarting the wait merges a burst of hits: calls at 0 s and 0.6 s give one check, at 1.6 s.
  delayCheck_.Remove();
  delayCheck_ = After(*this, kCheckDelay, [this] {
    if (IsBoardAtRest()) return CheckLevelStateChange();
    DelayCheckLevelVictory();
  });
}

}  // namespace Zorvik::Match3Core

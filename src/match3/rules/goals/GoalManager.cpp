/*
 * Holds what is left of each goal and decides when the level is won. Init subscribes to the
 * level's events; each removal message is then resolved to one goal, dropped if that goal is not
 * open, and otherwise counted down. The win is checked right after the count, before the icon's
 * flight starts. Spreading chocolate works the other way and raises its goal again.
 */
#include "match3/rules/goals/GoalManager.h"

#include <algorithm>

#include "core/ConstDefine.h"
#include "engine/base/Log.h"
#include "level/hud/UILevelPanel.h"
#include "match3/board/Managers.h"
#include "match3/rules/goals/GoalFlight.h"
#include "match3/rules/goals/GoalObjPool.h"
#include "match3/rules/turn/LevelStateManager.h"
#include "ui/window/UIManager.h"

namespace Zorvik::Match3Core {

void GoalManager::Init(const OrderedMap<GoalType, int>& goals) {
  // With no goals nothing is subscribed, so no message can lead to completion, although IsVictory
  // is already true for an empty count.
  if (goals.empty()) return Log::Info("Error 空值！");
  collectCounts_ = goals;
  Bus::Subscribe(Managers::Level(), ConstDefine::Event_CellBeCollect,
                 [this](const GoalMessage& message) { CellBeCollect(message); });
  Bus::Subscribe(Managers::Level(), ConstDefine::Event_ChocolateSpread, [this] { ChocolateSpread(); });
  Managers::DisposeAction().Add(*this, [] { GoalObjPool::Instance().Dispose(); });
  // Without a panel the goals are still counted, as the subscriptions above are in place; only the
  // display is left out.
  if (!TopUI()) return;
  for (const auto& [goal, count] : goals) panelUI_->CreateTargetItem(goal, count);
}

int GoalManager::GetRemainGoalsCount() const {
  int remaining = 0;
  for (const auto& [goal, count] : collectCounts_) remaining += count;
  return remaining;
}

// The list survives between calls, which is what keeps the opening order. Newly open goals are
// appended, then closed ones are erased. Chocolate that reached 0 drops out at the next read, and
// goes to the end once a spread has reopened it.
std::vector<GoalType>& GoalManager::AllColcetTypes() {
  for (const auto& [goal, count] : collectCounts_) {
    if (count > 0 && std::ranges::find(allColcetTypes_, goal) == allColcetTypes_.end()) allColcetTypes_.push_back(goal);
  }
  std::erase_if(allColcetTypes_, [this](GoalType goal) { return !IsTarget(goal); });
  return allColcetTypes_;
}

GoalType GoalManager::GoalOf(CellType type, ColorType color) const {
  const auto [goal, autoGoal] = CellTypeToGoalTypes(type, color);
  // Once a goal is met, what it counted goes to its automatic twin while that is open, as a stone's puppy runs there.
  if (!IsTarget(goal) && IsTarget(autoGoal)) return autoGoal;
  // Here the goal is open, or neither of the two is. A met goal is still returned, so callers that
  // need an open one must check IsTarget, as CellBeCollect does.
  if (collectCounts_.contains(goal)) return goal;
  return collectCounts_.contains(autoGoal) ? autoGoal : GoalType::none;
}

Ref<UILevelPanel> GoalManager::TopUI() {
  if (!panelUI_) panelUI_ = UIManager::Instance().GetWindow<UILevelPanel>("UILevelPanel");
  return panelUI_;
}

void GoalManager::CellBeCollect(const GoalMessage& message) {
  const GoalType goal = message.goalType == GoalType::none ? GoalOf(message.cellType, message.color) : message.goalType;
  // This check keeps counts from going below zero, which matters because victory is tested on
  // their sum: a goal at -1 could hide another still at 1.
  if (IsTarget(goal)) Collect(goal, message);
}

void GoalManager::Collect(GoalType type, const GoalMessage& message) {
  --collectCounts_[type];
  // The state changes while the last icon has yet to take off, so completion does not wait for the
  // display.
  if (IsVictory()) Managers::stateManager->ChangeState(LevelState::Complete);
  if (panelUI_) ShowGoalCollected(panelUI_, type, message);
}

void GoalManager::ChocolateSpread() {
  int* count = collectCounts_.Find(GoalType::chocolate_auto);
  // Once the level is decided a spread must not reopen the goal. Before that, even a count of 0
  // goes back to 1.
  if (!count || Managers::stateManager->IsDecided()) return;
  ++*count;
  if (panelUI_) panelUI_->AddCount(GoalType::chocolate_auto);
}

}  // namespace Zorvik::Match3Core

/*
 * Drives the level character's animations and speech from what happens in play. PlayRoleAnim
 * records what was started, when, and whether it may fall back to idle; a repeating timer reads
 * that record through ReturnToIdle. A change of steps picks a reaction and may point at a booster
 * as well. Talk is looked up first and then sent to the level panel, at once or after a delay.
 */
#include "core/config/ConfigManager.h"
#include "engine/scene/Time.h"
#include "level/EliminateManager.h"
#include "match3/board/Managers.h"
#include "match3/cells/RoleAnim.h"
#include "match3/rules/goals/GoalManager.h"
#include "match3/rules/turn/LevelStateManager.h"
#include "ui/window/UIManager.h"

namespace Zorvik {
namespace {

using UI::UIMsgType;

constexpr float kIdleCheckInterval = 1.5f;
/// An animation plays at least this long before the character goes back to idle.
constexpr float kLeastAnimSeconds = 3;
constexpr float kThinkAfterSeconds = 7;
constexpr int kFewMoves = 3;
constexpr int kThinkingMoves = 5;
constexpr std::string_view kAddStepGuideLine =
    "You can play on and add 5 moves by spending diamonds, but this time, it is FREE!";
constexpr float kAddStepGuideSeconds = 6;

int RemainingGoals() {
  return Managers::goalManager ? Managers::goalManager->GetRemainGoalsCount() : 0;
}

void HintBooster(Item booster) {
  UIManager::Instance().SendWndMsg("UILevelPanel", UIMsgType::Play_Magic_Click_Effect, booster, true);
}

}  // namespace

void EliminateManager::PlayRoleAnim(std::string_view name, bool isLoop, bool auto2Idle) {
  // An animation still running is not restarted under its own name. Completion clears
  // curAnimName_, after which the same name is accepted again.
  if (!role_ || !role_->HasModel() || name == curAnimName_) return;
  curAnimName_ = name;
  role_->Play(name, isLoop, [this] { curAnimName_.clear(); });
  lastPlayAnimTime_ = static_cast<float>(Time::Now());
  lastPlayAnimName_ = name;
  auto2IdleAnim_ = auto2Idle;
  isLoop_ = isLoop;
}

void EliminateManager::ReturnToIdle() {
  if (!role_) return;
  // The timer looks every 1.5 s, so the change comes about 3 to 4.5 s after the start.
  if (static_cast<float>(Time::Now()) - lastPlayAnimTime_ < kLeastAnimSeconds) return;
  if (auto2IdleAnim_) {
    if (lastPlayAnimName_ != RoleAnim::IDLE) PlayRoleAnim(RoleAnim::IDLE, isLoop_, true);
  } else if (isLoop_) {
    // PlayRoleAnim ignores this while the loop's name is still current, so it takes effect only
    // after a completion has cleared the name.
    PlayRoleAnim(lastPlayAnimName_, true, false);
  }
}

void EliminateManager::OpenOrCloseTimer(bool isOpen) {
  // Asking for the state already held returns here, so a second opening does not restart the
  // interval.
  if (isOpen == isOpen_) return;
  isOpen_ = isOpen;
  isOpen ? StartRoleAnimTimer() : RemoveRoleAnimTimer();
}

void EliminateManager::StartRoleAnimTimer() {
  RemoveRoleAnimTimer();
  roleAnimTimer_ =
      After(*this, kIdleCheckInterval, [this] { ReturnToIdle(); }, {.isLoop = true, .isAutoDestory = false});
}

void EliminateManager::RemoveRoleAnimTimer() {
  roleAnimTimer_.Remove();
}

void EliminateManager::StartRoleThinkAnimAutoPlayTimer() {
  // Removing the pending timer first makes a repeated call push the thinking back by the full 7 s.
  RemoveRoleThinkAnimAutoPlayTimer();
  roleThinkAnimAutoPlayTimer_ =
      After(*this, kThinkAfterSeconds, [this] { PlayRoleAnim(RoleAnim::THINKING, false, true); });
}

void EliminateManager::RemoveRoleThinkAnimAutoPlayTimer() {
  roleThinkAnimAutoPlayTimer_.Remove();
}

void EliminateManager::OnChangeStep(int leftStep) {
  if (Managers::stateManager && Managers::stateManager->State == LevelState::Complete) return;
  // From 4 steps to 9 counts as added and plays LAUGH, from 4 to 3 plays SURPRISE, and from 9 to 8
  // only the count is stored.
  const bool added = leftStep > lastLeftStep_;
  if (added || leftStep <= kFewMoves) {
    PlayRoleAnim(added ? RoleAnim::LAUGH : RoleAnim::SURPRISE, true, true);
    lastLeftStep_ = leftStep;
    // The two hints exclude each other: Cross needs two goals left, Hammer exactly one.
    if (leftStep == 1 && RemainingGoals() == 2) {
      HintBooster(Item::Cross);
      return RemoveRoleThinkAnimAutoPlayTimer();
    }
    if (leftStep <= 2 && RemainingGoals() == 1) HintBooster(Item::Hammer);
  } else {
    lastLeftStep_ = leftStep;
  }
  RemoveRoleThinkAnimAutoPlayTimer();
  if (leftStep == kThinkingMoves) PlayRoleAnim(RoleAnim::THINKING, false, true);
}

bool EliminateManager::TryGetTalkingContent(RoleTalkType type, std::string& content, float& talkTime) const {
  if (type == RoleTalkType::OnAddStepGuide) {
    content = kAddStepGuideLine;
    talkTime = kAddStepGuideSeconds;
    return true;
  }
  const auto* row = ConfigManager::Instance().eliminateRoleApprearanceDataDict.Find(prepare2Level_);
  content = row ? row->content : std::string();
  talkTime = row ? row->talktime : 0;
  // A row without text or without a time means nothing to say, and TryRoleTalking then stays
  // silent.
  return !content.empty() && talkTime > 0;
}

void EliminateManager::TryRoleTalking(RoleTalkType type, float delay) {
  std::string content;
  float seconds = 0;
  if (!TryGetTalkingContent(type, content, seconds)) return;
  if (delay <= 0) return Speak(type, seconds, content);
  After(*this, delay, [this, type, seconds, content] { Speak(type, seconds, content); });
}

void EliminateManager::Speak(RoleTalkType type, float seconds, const std::string& text) {
  UIManager::Instance().SendWndMsg("UILevelPanel", UIMsgType::LevelPanel_RoleTalking, type, seconds, text);
}

}  // namespace Zorvik

/*
 * Handles share their state with the manager's list, so a removal only marks it, and
 * `TimerManager::Update` drops the entry later.
 */
#include "core/timer/Timer.h"

#include "core/timer/TimerManager.h"
#include "engine/base/Diagnostics.h"

namespace Zorvik {

// The owner is asked at each call, so its end needs no mark.
bool Timer::IsLive() const {
  return state_ && !state_->isDelete && state_->owner.IsAlive();
}

void Timer::Remove() const {
  if (state_) state_->isDelete = true;
}

void Timer::SetStopped(bool isStop) const {
  if (state_) state_->isStop = isStop;
}

bool Timer::IsStopped() const {
  return state_ && state_->isStop;
}

void Timer::Restart() const {
  if (state_) state_->time = 0;
}

float Timer::Elapsed() const {
  return state_ ? state_->time : 0;
}

// Fires a stopped timer too, and leaves the restart or removal to `TimerManager::Tick`.
void Timer::Fire() const {
  // The action may overwrite this very handle.
  if (const auto state = state_; IsLive() && state->action) Guarded(state->action);
}

Timer After(Owner owner, float seconds, std::function<void()> action, TimerOptions options) {
  return TimerManager::Instance().AddTimer(std::move(owner), seconds, std::move(action), options);
}

}  // namespace Zorvik

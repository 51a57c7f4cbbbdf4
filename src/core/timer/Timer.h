#pragma once

#include <functional>
#include <memory>

#include "core/Prelude.h"
#include "engine/base/Object.h"

namespace Zorvik {

struct TimerOptions {
  bool isUnscaledTime = false;
  bool isLoop = false;
  /// A scene change removes it.
  bool isAutoDestory = true;
};

/// The handle of one timer. Dropping it leaves the timer running; an empty or spent one ignores every call.
class Timer {
public:
  /// It has not fired for the last time, been removed or lost its owner.
  bool IsLive() const;
  explicit operator bool() const { return IsLive(); }

  void Remove() const;
  /// A stopped timer gathers no time.
  void SetStopped(bool isStop) const;
  bool IsStopped() const;
  /// Forgets the time gathered so far.
  void Restart() const;
  float Elapsed() const;
  /// Runs its action now; an exception is logged.
  void Fire() const;

  bool operator==(const Timer&) const = default;

private:
  friend class TimerManager;

  struct State {
    Owner owner;
    std::function<void()> action;
    float triggerTime;
    TimerOptions options;
    int frame;
    float time = 0;
    bool isStop = false;
    bool isDelete = false;
  };

  std::shared_ptr<State> state_;
};

/// Runs `action` after `seconds`, and never in the frame in which it was added. Short for `TimerManager::AddTimer`.
Timer After(Owner owner, float seconds, std::function<void()> action, TimerOptions options = {});

}  // namespace Zorvik

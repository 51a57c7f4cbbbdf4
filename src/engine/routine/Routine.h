#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/base/Object.h"

namespace Engine {

class RoutineTask;

// What a routine can `co_await`, besides another `Routine` and anything that has `IsDone()`, directly or behind a
// pointer: a tween, a request, a `RoutineHandle`. Only a nested routine can come back within the same step.
struct NextFrame {};
struct EndOfFrame {};
struct Seconds {
  explicit Seconds(float amount) : amount(amount) {}
  float amount;
};
/// Ignores the time scale.
struct RealSeconds {
  explicit RealSeconds(float amount) : amount(amount) {}
  float amount;
};
/// Asked once a frame.
struct Until {
  explicit Until(std::function<bool()> condition) : condition(std::move(condition)) {}
  std::function<bool()> condition;
};

/// Work that goes on over several frames, written as a coroutine and run by `StartRoutine`.
///
/// Take parameters by value and never make a capturing lambda a routine: neither references nor captures live as long
/// as it does. GCC 12 miscompiles a lambda that captures an object by value inside a `co_await` expression, so make
/// such a tween or condition in a statement of its own and await the variable.
class [[nodiscard]] Routine {
public:
  class promise_type;

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (frame_) frame_.destroy();
  }

private:
  friend class RoutineTask;
  using Frame = std::coroutine_handle<promise_type>;

  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

/// Dropping the handle leaves the routine running.
class RoutineHandle {
public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task_(std::move(task)) {}

  /// A routine that stops itself runs on to its next `co_await`.
  void Stop();
  bool IsRunning() const;
  bool IsDone() const { return !IsRunning(); }

private:
  std::weak_ptr<RoutineTask> task_;
};

/// Runs the first step at once. The routine ends silently with its owner; an exception ends it and is logged.
RoutineHandle StartRoutine(Owner owner, Routine routine);
void StopRoutines(const Owner& owner);
int RoutineCount();

class Routine::promise_type {
public:
  Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { failure_ = std::current_exception(); }

  std::suspend_always await_transform(NextFrame);
  std::suspend_always await_transform(EndOfFrame);
  std::suspend_always await_transform(Seconds seconds);
  std::suspend_always await_transform(RealSeconds seconds);
  std::suspend_always await_transform(const Until& until);
  std::suspend_always await_transform(Routine&& nested);

  template <class Work>
  requires requires(const Work& work) { work.IsDone(); }
  std::suspend_always await_transform(const Work& work) {
    return await_transform(Until([work] { return work.IsDone(); }));
  }

  template <class Work>
  std::suspend_always await_transform(const std::shared_ptr<Work>& work) {
    return await_transform(Until([work] { return work->IsDone(); }));
  }

private:
  friend class RoutineTask;

  RoutineTask* task_ = nullptr;
  std::exception_ptr failure_;
};

}  // namespace Engine

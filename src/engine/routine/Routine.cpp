/*
 * Runs coroutines in steps, driven by hooks on two stages of the frame. Each task keeps a stack of
 * routines and resumes the top one; a `co_await` reaches `await_transform`, which either records a
 * wait or pushes a nested routine. Stopping only sets a flag, and `FinishFrame` later takes ended
 * tasks off the shared list.
 */
#include "engine/routine/Routine.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/base/Diagnostics.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace Engine {

/// One started routine, with the nested routines that it is waiting in.
class RoutineTask {
public:
  RoutineTask(Owner owner, Routine routine) : owner_(std::move(owner)) { Push(std::move(routine)); }
  RoutineTask(const RoutineTask&) = delete;
  // Innermost first, as a call stack unwinds; the vector's own destructor promises no such order.
  ~RoutineTask() {
    while (!stack_.empty()) stack_.pop_back();
  }

  bool IsRunning() const { return !isStopped_ && !stack_.empty() && owner_.IsAlive(); }
  bool IsOwnedBy(const Owner& owner) const { return owner_ == owner; }
  void Stop() { isStopped_ = true; }

  // The promise keeps a plain pointer to this task, so a task must stay at one address.
  void Push(Routine routine) {
    routine.frame_.promise().task_ = this;
    stack_.push_back(std::move(routine));
  }

  void WaitFor(Stage stage, std::function<bool()> isOver = {}) {
    // The end of this very frame can still be waited for; all else takes at least until the next.
    const bool allowsThisFrame = stage == Stage::EndOfFrame;
    // In frame 10 a wait for the next frame is due from frame 11, even if the routine was started
    // before that frame's `Routines` stage. A wait for the end of the frame is due from frame 10.
    wait_ = Wait{stage, Time::FrameCount() + (allowsThisFrame ? 0 : 1), std::move(isOver)};
  }

  // Exceptions from a routine or a wait's condition stop here, so the other tasks still get their
  // turn.
  void Advance(Stage stage) {
    try {
      if (IsRunning() && IsDue(stage)) Resume();
    } catch (...) {
      Stop();
      Diagnostics::ReportException();
    }
  }

private:
  struct Wait {
    Stage stage;
    std::int64_t firstFrame;
    std::function<bool()> isOver;
  };

  bool IsDue(Stage stage) const {
    if (!wait_) return true;
    return wait_->stage == stage && Time::FrameCount() >= wait_->firstFrame && (!wait_->isOver || wait_->isOver());
  }

  void Resume() {
    wait_.reset();
    // Goes on until a wait is set, so entering a nested routine and returning from it cost no
    // frame.
    while (IsRunning() && !wait_) {
      // A copy of the handle, since a nested `Push` may reallocate the stack during the resume.
      const Routine::Frame frame = stack_.back().frame_;
      frame.resume();
      // A failure in a nested routine ends the whole task; the routine awaiting it gets no chance
      // to catch it.
      if (frame.promise().failure_) std::rethrow_exception(frame.promise().failure_);
      if (frame.done()) stack_.pop_back();
    }
  }

  Owner owner_;
  std::vector<Routine> stack_;
  std::optional<Wait> wait_;
  bool isStopped_ = false;
};

namespace {

std::vector<std::shared_ptr<RoutineTask>> tasks;

void AdvanceAll(Stage stage) {
  // A step may start routines and grow the list, hence the index. The count is fixed beforehand
  // because new tasks have already run their first step.
  for (std::size_t i = 0, count = tasks.size(); i < count; ++i) tasks[i]->Advance(stage);
}

void FinishFrame() {
  AdvanceAll(Stage::EndOfFrame);
  for (auto& task : tasks) {
    if (!task->IsRunning()) World::FreeAtEndOfFrame(std::move(task));
  }
  std::erase(tasks, nullptr);
}

const World::Hook kStepHook(Stage::Routines, [] { AdvanceAll(Stage::Routines); });
const World::Hook kEndHook(Stage::EndOfFrame, &FinishFrame);
// The list is emptied before the tasks are destroyed, so destructors in their frames that call
// back here don't meet a half-cleared list.
const World::Hook kResetHook(Stage::ShutDown, [] { std::exchange(tasks, {}).clear(); });

}  // namespace

RoutineHandle StartRoutine(Owner owner, Routine routine) {
  const auto task = std::make_shared<RoutineTask>(std::move(owner), std::move(routine));
  // Listed before its first step, so that `StopRoutines` called within that step finds it.
  tasks.push_back(task);
  task->Advance(Stage::Routines);
  return RoutineHandle(task);
}

void StopRoutines(const Owner& owner) {
  for (const auto& task : tasks) {
    if (task->IsOwnedBy(owner)) task->Stop();
  }
}

int RoutineCount() {
  return static_cast<int>(std::ranges::count_if(tasks, &RoutineTask::IsRunning));
}

void RoutineHandle::Stop() {
  if (const auto task = task_.lock()) task->Stop();
}

bool RoutineHandle::IsRunning() const {
  const auto task = task_.lock();
  return task && task->IsRunning();
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
  task_->WaitFor(Stage::Routines);
  return {};
}

std::suspend_always Routine::promise_type::await_transform(EndOfFrame) {
  task_->WaitFor(Stage::EndOfFrame);
  return {};
}

std::suspend_always Routine::promise_type::await_transform(Seconds seconds) {
  // At time 10 a wait of 0.5 ends in the first later frame whose time has reached 10.5. Even a
  // wait of 0 lasts until the next frame.
  return await_transform(Until([end = Time::Now() + seconds.amount] { return Time::Now() >= end; }));
}

std::suspend_always Routine::promise_type::await_transform(RealSeconds seconds) {
  return await_transform(Until([end = Time::UnscaledNow() + seconds.amount] { return Time::UnscaledNow() >= end; }));
}

std::suspend_always Routine::promise_type::await_transform(const Until& until) {
  task_->WaitFor(Stage::Routines, until.condition);
  return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine&& nested) {
  // With no wait set, `Resume` carries straight on with the nested routine.
  task_->Push(std::move(nested));
  return {};
}

}  // namespace Engine

/*
 * Carries writes from the calling threads to one worker thread and their results back. `Add`
 * gathers them in `open_`, `EndOpenGroup` moves that group to `waiting_`, and `Work` takes it into
 * `landing_` and hands it to the lander. What ended gathers in `ended_` until `Report` runs the
 * callbacks on its caller's thread. One mutex guards all of this, but is let go while the lander
 * or a callback runs. `wake_` calls the worker, and `settled_` tells waiting callers that a try is
 * over.
 */
#include "engine/platform/FileQueue.h"

#include <algorithm>
#include <exception>
#include <set>

#include "engine/base/Log.h"

namespace Engine::Files {

bool WriteGroup::Involves(const Path& path) const {
  return std::ranges::find(writes, path, &GroupWrite::path) != writes.end();
}

void WriteGroup::Add(GroupWrite write) {
  const auto same = std::ranges::find(writes, write.path, &GroupWrite::path);
  if (same == writes.end()) return writes.push_back(std::move(write));
  *same = std::move(write);
}

// `Finish` comes before the stop request, because a stopped worker leaves whatever still waits. No
// thread exists if no group was ever ended.
FileQueue::~FileQueue() {
  Finish();
  if (!thread_.joinable()) return;
  thread_.request_stop();
  thread_.join();
}

void FileQueue::Add(const Path& folder, GroupWrite write) {
  const std::lock_guard lock(mutex_);
  // A group lands in one folder: the writes for another begin one of their own.
  if (open_.folder != folder) EndOpenGroup();
  open_.folder = folder;
  open_.Add(std::move(write));
}

void FileQueue::EndGroup() {
  const std::lock_guard lock(mutex_);
  EndOpenGroup();
}

void FileQueue::EndOpenGroup() {
  if (open_.writes.empty()) return;
  // The emptied group keeps its folder, so the next `Add` for the same folder simply goes on with
  // it.
  waiting_.push_back(std::exchange(open_, {open_.folder, {}}));
  if (!thread_.joinable()) thread_ = std::jthread([this](const std::stop_token& stop) { Work(stop); });
  wake_.notify_one();
}

// Leaves out `open_`: `Settle` must end that group first if it holds the file, or the wait would
// overlook it.
bool FileQueue::Involves(const Path& path) const {
  return (landing_ && landing_->Involves(path)) ||
         std::ranges::any_of(waiting_, [&](const WriteGroup& group) { return group.Involves(path); });
}

void FileQueue::Settle(const Path& path) {
  std::unique_lock lock(mutex_);
  if (open_.Involves(path)) EndOpenGroup();
  Release();
  // A try under way that holds the file counts: its failure is the answer.
  const int asked = landing_ && landing_->Involves(path) ? attempts_ - 1 : AskForTry();
  // If try 5 is under way with the file, `asked` is 4 and the failure of 5 ends the wait.
  // Otherwise `asked` is 5, and only a failure from try 6 on does.
  settled_.wait(lock, [&] { return !Involves(path) || HasFailedSince(asked); });
}

std::optional<std::string> FileQueue::Waiting(const Path& path) const {
  const std::lock_guard lock(mutex_);
  const auto newest = [&](const WriteGroup& group) -> const std::string* {
    const auto write = std::ranges::find(group.writes, path, &GroupWrite::path);
    return write != group.writes.end() ? &write->bytes : nullptr;
  };
  // Searched from newest to oldest: the open group, the waiting ones from the back, then the one
  // under way, which was taken from the front.
  if (const std::string* bytes = newest(open_)) return *bytes;
  for (auto group = waiting_.rbegin(); group != waiting_.rend(); ++group) {
    if (const std::string* bytes = newest(*group)) return *bytes;
  }
  if (landing_) {
    if (const std::string* bytes = newest(*landing_)) return *bytes;
  }
  return std::nullopt;
}

void FileQueue::SettleAll() {
  std::unique_lock lock(mutex_);
  EndOpenGroup();
  Release();
  // Asks for no extra try: with a failure on record and nothing under way, it returns instead of
  // sitting out the retry pace.
  settled_.wait(lock, [&] { return !IsBusy() || (stall_ && !landing_); });
}

void FileQueue::Finish() {
  std::unique_lock lock(mutex_);
  EndOpenGroup();
  Release();
  const auto settled = [&](int asked) {
    // The wait also needs `landing_` to be empty, since a group still with the worker would be
    // missed when `waiting_` is given up below.
    settled_.wait(lock, [&] { return !IsBusy() || (HasFailedSince(asked) && !landing_); });
  };
  settled(AskForTry());
  // A journal that stays gets one more try too.
  if (stuck_ && !stall_) {
    // A group without writes gives the lander a reason to visit the folder again, and has no
    // `done` to run.
    waiting_.push_back({*stuck_, {}});
    settled(AskForTry());
  }
  if (!stall_) return;
  for (WriteGroup& group : waiting_) {
    for (GroupWrite& write : group.writes) ended_.push_back({std::move(write.done), std::move(write.bytes), stall_});
  }
  waiting_.clear();
  stall_.reset();
  newStall_.reset();
}

void FileQueue::Report(const std::function<void(const Error& failure)>& onStall) {
  std::vector<Ended> ended;
  std::optional<Error> stall;
  {
    const std::lock_guard lock(mutex_);
    // Swapped out under the lock and run without it, so a `done` may call the queue again. What
    // ends meanwhile is left for the next report.
    ended.swap(ended_);
    stall.swap(newStall_);
  }
  if (stall) {
    Log::Error("{}; {}", stall->what(),
               isNewStallKept_ ? "the journal keeps the writes until they can land"
                               : "the writes wait and are tried again until they land");
    if (onStall) onStall(*stall);
  }
  // The writes of a group that failed share its failure: the log needs it once.
  std::set<std::string> logged;
  for (const Ended& each : ended) {
    if (each.done) {
      each.done(each.bytes, each.failure ? &*each.failure : nullptr);
    } else if (each.failure && logged.insert(each.failure->what()).second) {
      Log::Error("{}", each.failure->what());
    }
  }
}

void FileQueue::SetHeld(bool held) {
  const std::lock_guard lock(mutex_);
  isHeld_ = held;
  wake_.notify_one();
}

void FileQueue::Release() {
  isHeld_ = false;
  wake_.notify_one();
}

int FileQueue::AskForTry() {
  // Also when a try under way fails, the next begins at once.
  isTryAsked_ = true;
  wake_.notify_one();
  return attempts_;
}

// Needs a group in `waiting_`. For one folder, {a=1, b=1} followed by {a=2} lands as {a=2, b=1}; a
// group for another folder stops the merging, which keeps the order.
WriteGroup FileQueue::NextGroup() {
  WriteGroup group = std::move(waiting_.front());
  waiting_.pop_front();
  // Landed as one, groups that have not begun are still whole: before the first or after the last.
  while (!waiting_.empty() && waiting_.front().folder == group.folder) {
    for (GroupWrite& write : waiting_.front().writes) group.Add(std::move(write));
    waiting_.pop_front();
  }
  return group;
}

bool FileQueue::IsDue() const {
  return std::chrono::steady_clock::now() >= nextTry_;
}

bool FileQueue::WaitForWork(std::unique_lock<std::mutex>& lock, const std::stop_token& stop) {
  const auto ready = [&] { return !isHeld_ && !waiting_.empty() && (!stall_ || isTryAsked_ || IsDue()); };
  while (!stop.stop_requested()) {
    // Writes that failed wait for their time; anything else waits to be woken.
    const bool isReady =
        stall_ && !isHeld_ ? wake_.wait_until(lock, stop, nextTry_, ready) : wake_.wait(lock, stop, ready);
    if (isReady) {
      // One request pays for one try; if that fails too, the next waits for its time or for a new
      // request.
      isTryAsked_ = false;
      return true;
    }
  }
  return false;
}

void FileQueue::Begin(const Error& failure, bool isKept) {
  // Reads the state from before this failure, so callers must call it before they set `stall_` or
  // `stuck_`; otherwise the first failure of a run would go untold.
  if (stall_ || stuck_) return;
  newStall_ = failure;
  isNewStallKept_ = isKept;
}

void FileQueue::Landed(std::optional<Error> obstacle) {
  // With an obstacle too, the writes end without a failure, because the journal holds their bytes.
  for (GroupWrite& write : landing_->writes) ended_.push_back({std::move(write.done), std::move(write.bytes), {}});
  if (obstacle) {
    Begin(*obstacle, true);
    stall_.reset();
    stuck_ = landing_->folder;
    return;
  }
  stall_.reset();
  stuck_.reset();
  // Landed before anyone heard of it, the failure needs no telling.
  newStall_.reset();
}

void FileQueue::Failed(const Error& failure) {
  // First again: what came after it must not land before it.
  waiting_.push_front(std::move(*landing_));
  Begin(failure, false);
  stall_ = failure;
  nextTry_ = std::chrono::steady_clock::now() + kRetryPace;
}

void FileQueue::Work(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (WaitForWork(lock, stop)) {
    landing_ = NextGroup();
    const int attempt = ++attempts_;
    // While unlocked, the lander reads `landing_` and other threads may look into it under the
    // lock. Nobody changes it until the lock is taken again.
    lock.unlock();
    std::optional<Error> failure;
    std::optional<Error> obstacle;
    try {
      obstacle = lander_(*landing_);
    } catch (const Error& error) {
      failure = error;
    } catch (const std::exception& error) {
      failure = Error("Cannot write into {}: {}", landing_->folder.string(), error.what());
    }
    lock.lock();
    if (failure) {
      Failed(*failure);
      lastFailure_ = attempt;
    } else {
      Landed(std::move(obstacle));
    }
    // Emptied before the waiters are told, as their conditions check it.
    landing_.reset();
    settled_.notify_all();
  }
}

}  // namespace Engine::Files

#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Error.h"
#include "engine/platform/Files.h"

namespace Engine::Files {

/// The newest write of one file within a group.
struct GroupWrite {
  Path path;
  std::string bytes;
  Done done;
  /// A copy, which lands outside the group's journal.
  bool isCopy = false;
};

/// Writes that land as one, in the data folder they were handed over for.
struct WriteGroup {
  Path folder;
  std::vector<GroupWrite> writes;

  bool Involves(const Path& path) const;
  /// The newest bytes of a file win; the `done` of the write they replace never runs.
  void Add(GroupWrite write);
};

/// The thread behind `WriteSoon`: groups of whole-file writes, one group at a time, in the order they ended.
///
/// A group that fails stays first in the queue and is tried again, together with the groups behind it, every
/// `kRetryPace` until it lands: a full disk with room again takes the writes in their order. Its writes end only when
/// they land, or when `Finish` gives them up. A group that lands with an obstacle, a file that keeps its old bytes
/// while the journal keeps the new ones, has ended; the next group, or `Finish`, tries again.
class FileQueue {
public:
  /// Lands a whole group, and gives what keeps one of its files from its bytes, or throws the failure that leaves the
  /// group undone.
  using Lander = std::function<std::optional<Error>(const WriteGroup& group)>;
  static constexpr std::chrono::milliseconds kRetryPace{1000};

  explicit FileQueue(Lander lander) : lander_(std::move(lander)) {}
  FileQueue(const FileQueue&) = delete;
  FileQueue& operator=(const FileQueue&) = delete;
  /// Finishes what is queued; `done` runs no more.
  ~FileQueue();

  /// Into the group that is open.
  void Add(const Path& folder, GroupWrite write);
  /// The open group waits to land; groups that have not begun may land as one.
  void EndGroup();
  /// Until no write of the file is open, waiting or under way, or until one more try at writes that failed has failed
  /// too. Settling ends a hold.
  void Settle(const Path& path);
  /// Until every group has landed or failed; what failed before waits for its next try.
  void SettleAll();
  /// The newest bytes handed over for the file that have not landed yet: what it is going to hold.
  std::optional<std::string> Waiting(const Path& path) const;
  /// Until every group has landed, with one more try at those that failed; what still fails ends with its failure.
  void Finish();
  /// Runs the `done` of each write that ended, on the calling thread. A failure without a `done` is logged. The first
  /// failure of a run of them goes to `onStall`, or to the log.
  void Report(const std::function<void(const Error& failure)>& onStall);
  void SetHeld(bool held);

private:
  struct Ended {
    Done done;
    std::string bytes;
    std::optional<Error> failure;
  };

  void Work(const std::stop_token& stop);
  bool WaitForWork(std::unique_lock<std::mutex>& lock, const std::stop_token& stop);
  bool IsDue() const;
  void Landed(std::optional<Error> obstacle);
  void Failed(const Error& failure);
  /// A failure that begins a run of them, to be told.
  void Begin(const Error& failure, bool isKept);
  /// With the lock held.
  void EndOpenGroup();
  bool Involves(const Path& path) const;
  bool IsBusy() const { return !waiting_.empty() || landing_; }
  void Release();
  /// The next try begins at once; gives the number of the last try begun before it.
  int AskForTry();
  bool HasFailedSince(int attempt) const { return lastFailure_ > attempt; }
  WriteGroup NextGroup();

  Lander lander_;
  mutable std::mutex mutex_;
  std::condition_variable_any wake_;
  std::condition_variable settled_;
  WriteGroup open_;
  std::deque<WriteGroup> waiting_;
  std::optional<WriteGroup> landing_;
  std::vector<Ended> ended_;
  bool isHeld_ = false;
  /// The failure of the group first in the queue, which waits for its next try.
  std::optional<Error> stall_;
  /// The folder whose journal stays, its last group having met an obstacle.
  std::optional<Path> stuck_;
  /// The first failure of a run of them, until it is reported, and whether a journal keeps the writes.
  std::optional<Error> newStall_;
  bool isNewStallKept_ = false;
  std::chrono::steady_clock::time_point nextTry_;
  bool isTryAsked_ = false;
  /// Tries are numbered from 1 as they begin.
  int attempts_ = 0;
  int lastFailure_ = 0;
  std::jthread thread_;
};

}  // namespace Engine::Files

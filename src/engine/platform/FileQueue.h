#pragma once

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
class FileQueue {
public:
  /// Lands a whole group, or throws the failure that leaves it undone.
  using Lander = std::function<void(const WriteGroup& group)>;

  explicit FileQueue(Lander lander) : lander_(std::move(lander)) {}
  FileQueue(const FileQueue&) = delete;
  FileQueue& operator=(const FileQueue&) = delete;
  /// Finishes what is queued; `done` runs no more.
  ~FileQueue();

  /// Into the group that is open.
  void Add(const Path& folder, Path path, std::string bytes, Done done);
  /// The open group waits to land; groups that have not begun may land as one.
  void EndGroup();
  /// Until no write of the file is open, waiting or under way. Settling ends a hold.
  void Settle(const Path& path);
  void SettleAll();
  /// Runs the `done` of each write that ended, on the calling thread. A failure without a `done` is logged.
  void Report();
  void SetHeld(bool held);

private:
  struct Ended {
    Done done;
    std::string bytes;
    std::optional<Error> failure;
  };

  void Work(const std::stop_token& stop);
  /// With the lock held.
  void EndOpenGroup();
  bool Involves(const Path& path) const;
  void Release();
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
  std::jthread thread_;
};

}  // namespace Engine::Files

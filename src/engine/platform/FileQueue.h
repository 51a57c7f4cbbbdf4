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

/// The thread behind `WriteSoon`: whole-file writes, one at a time, in the order they were handed over, whatever their
/// files.
class FileQueue {
public:
  using Writer = std::function<void(const Path& path, std::string_view bytes)>;

  explicit FileQueue(Writer writer) : writer_(std::move(writer)) {}
  FileQueue(const FileQueue&) = delete;
  FileQueue& operator=(const FileQueue&) = delete;
  /// Finishes what is queued; `done` runs no more.
  ~FileQueue();

  /// When the last write waiting is of the same file, it takes these bytes and `done` instead of its own.
  void Add(Path path, std::string bytes, Done done);
  /// Until no write of the file is waiting or under way. Settling ends a hold.
  void Settle(const Path& path);
  void SettleAll();
  /// Runs the `done` of each write that ended, on the calling thread. A failure without a `done` is logged.
  void Report();
  void SetHeld(bool held);

private:
  struct Job {
    Path path;
    std::string bytes;
    Done done;
  };
  struct Ended {
    Done done;
    std::string bytes;
    std::optional<Error> failure;
  };

  void Work(const std::stop_token& stop);
  bool Involves(const Path& path) const;
  /// With the lock held.
  void Release();

  Writer writer_;
  mutable std::mutex mutex_;
  std::condition_variable_any wake_;
  std::condition_variable settled_;
  std::deque<Job> waiting_;
  std::optional<Path> writing_;
  std::vector<Ended> ended_;
  bool isHeld_ = false;
  std::jthread thread_;
};

}  // namespace Engine::Files

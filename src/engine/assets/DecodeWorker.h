#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/assets/Bitmap.h"

namespace Engine {

/// One picture being decoded away from the frame. Whoever needs the pixels first takes them: the worker's thread if
/// it gets there first, otherwise the caller of `Take`, which then decodes the picture itself rather than waiting
/// behind the pictures queued before it.
class DecodeJob {
public:
  explicit DecodeJob(std::function<Bitmap()> decode) : decode_(std::move(decode)) {}

  /// The pixels, once: waits for a decode under way, or decodes now if none has started. Rethrows the decoder's error.
  Bitmap Take();
  bool IsDone() const;

private:
  friend class DecodeWorker;
  enum class State { Queued, Running, Done };

  /// Decodes on this thread unless someone already has or is.
  void Run();

  std::function<Bitmap()> decode_;
  mutable std::mutex mutex_;
  std::condition_variable finished_;
  State state_ = State::Queued;
  Bitmap bitmap_;
  std::exception_ptr error_;
};

/// A thread that decodes pictures in the order they are asked for.
class DecodeWorker {
public:
  DecodeWorker();
  /// Jobs not yet started are left to their `Take`.
  ~DecodeWorker();
  DecodeWorker(const DecodeWorker&) = delete;
  DecodeWorker& operator=(const DecodeWorker&) = delete;

  static DecodeWorker& Shared();

  std::shared_ptr<DecodeJob> Submit(std::function<Bitmap()> decode);

private:
  void Work();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::weak_ptr<DecodeJob>> queue_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace Engine

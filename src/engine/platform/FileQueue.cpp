#include "engine/platform/FileQueue.h"

#include <algorithm>
#include <exception>

#include "engine/base/Log.h"

namespace Engine::Files {

FileQueue::~FileQueue() {
  if (!thread_.joinable()) return;
  SettleAll();
  thread_.request_stop();
  thread_.join();
}

void FileQueue::Add(Path path, std::string bytes, Done done) {
  {
    const std::lock_guard lock(mutex_);
    // Only the last write waiting gives way: one further ahead would carry these bytes past the writes of other
    // files handed over meanwhile, and a kill could then keep them without what came before.
    if (!waiting_.empty() && waiting_.back().path == path) {
      waiting_.back().bytes = std::move(bytes);
      waiting_.back().done = std::move(done);
      return;
    }
    waiting_.push_back({std::move(path), std::move(bytes), std::move(done)});
    if (!thread_.joinable()) thread_ = std::jthread([this](const std::stop_token& stop) { Work(stop); });
  }
  wake_.notify_one();
}

bool FileQueue::Involves(const Path& path) const {
  return writing_ == path || std::ranges::find(waiting_, path, &Job::path) != waiting_.end();
}

void FileQueue::Settle(const Path& path) {
  std::unique_lock lock(mutex_);
  Release();
  settled_.wait(lock, [&] { return !Involves(path); });
}

void FileQueue::SettleAll() {
  std::unique_lock lock(mutex_);
  Release();
  settled_.wait(lock, [&] { return waiting_.empty() && !writing_; });
}

void FileQueue::Report() {
  std::vector<Ended> ended;
  {
    const std::lock_guard lock(mutex_);
    ended.swap(ended_);
  }
  for (const Ended& each : ended) {
    if (each.done) {
      each.done(each.bytes, each.failure ? &*each.failure : nullptr);
    } else if (each.failure) {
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

void FileQueue::Work(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (wake_.wait(lock, stop, [&] { return !isHeld_ && !waiting_.empty(); })) {
    Job job = std::move(waiting_.front());
    waiting_.pop_front();
    writing_ = job.path;
    lock.unlock();
    std::optional<Error> failure;
    try {
      writer_(job.path, job.bytes);
    } catch (const Error& error) {
      failure = error;
    } catch (const std::exception& error) {
      failure = Error("Cannot write {}: {}", job.path.string(), error.what());
    }
    lock.lock();
    writing_.reset();
    ended_.push_back({std::move(job.done), std::move(job.bytes), std::move(failure)});
    settled_.notify_all();
  }
}

}  // namespace Engine::Files

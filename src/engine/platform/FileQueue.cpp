#include "engine/platform/FileQueue.h"

#include <algorithm>
#include <exception>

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

FileQueue::~FileQueue() {
  SettleAll();
  if (!thread_.joinable()) return;
  thread_.request_stop();
  thread_.join();
}

void FileQueue::Add(const Path& folder, Path path, std::string bytes, Done done) {
  const std::lock_guard lock(mutex_);
  // A group lands in one folder: the writes for another begin one of their own.
  if (open_.folder != folder) EndOpenGroup();
  open_.folder = folder;
  open_.Add({std::move(path), std::move(bytes), std::move(done)});
}

void FileQueue::EndGroup() {
  const std::lock_guard lock(mutex_);
  EndOpenGroup();
}

void FileQueue::EndOpenGroup() {
  if (open_.writes.empty()) return;
  waiting_.push_back(std::exchange(open_, {open_.folder, {}}));
  if (!thread_.joinable()) thread_ = std::jthread([this](const std::stop_token& stop) { Work(stop); });
  wake_.notify_one();
}

bool FileQueue::Involves(const Path& path) const {
  return (landing_ && landing_->Involves(path)) ||
         std::ranges::any_of(waiting_, [&](const WriteGroup& group) { return group.Involves(path); });
}

void FileQueue::Settle(const Path& path) {
  std::unique_lock lock(mutex_);
  if (open_.Involves(path)) EndOpenGroup();
  Release();
  settled_.wait(lock, [&] { return !Involves(path); });
}

void FileQueue::SettleAll() {
  std::unique_lock lock(mutex_);
  EndOpenGroup();
  Release();
  settled_.wait(lock, [&] { return waiting_.empty() && !landing_; });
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

void FileQueue::Work(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (wake_.wait(lock, stop, [&] { return !isHeld_ && !waiting_.empty(); })) {
    landing_ = NextGroup();
    lock.unlock();
    std::optional<Error> failure;
    try {
      lander_(*landing_);
    } catch (const Error& error) {
      failure = error;
    } catch (const std::exception& error) {
      failure = Error("Cannot write into {}: {}", landing_->folder.string(), error.what());
    }
    lock.lock();
    for (GroupWrite& write : landing_->writes) {
      ended_.push_back({std::move(write.done), std::move(write.bytes), failure});
    }
    landing_.reset();
    settled_.notify_all();
  }
}

}  // namespace Engine::Files

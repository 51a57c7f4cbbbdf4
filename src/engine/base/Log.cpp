/*
 * Passes messages to standard error, the kept backlog and the hooks. `Write` does so under one
 * lock, which also guards the backlog, the list of hooks and the flag for a running hook; the two
 * switches are atomic and are read without it.
 */
#include "engine/base/Log.h"

#include <atomic>
#include <cstdio>
#include <deque>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/ScopedValue.h"

namespace Engine::Log {
namespace {

std::atomic<bool> isEnabled = true;
std::atomic<bool> isVerbose = false;
// Recursive, because a hook that logs enters `Write` again on the thread that holds the lock.
std::recursive_mutex hooksMutex;
std::vector<const Hook*> hooks;
bool isInHook = false;
constexpr std::size_t kMostKept = 256;
bool isKeeping = false;
std::deque<std::pair<LogType, std::string>> kept;

void Keep(LogType type, std::string_view message) {
  if (!isKeeping) return;
  if (kept.size() == kMostKept) kept.pop_front();
  kept.emplace_back(type, message);
}

void WriteToConsole(LogType type, std::string_view message) {
  const bool isRoutine = type == LogType::Log || type == LogType::Warning;
  if (isRoutine && !isVerbose) return;
  const std::string line = fmt::format("[{}] {}\n", type, message);
  std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace

void Write(LogType type, std::string_view message) {
  if (!isEnabled) return;
  const std::lock_guard lock(hooksMutex);
  WriteToConsole(type, message);
  if (isInHook) return;
  Keep(type, message);
  const ScopedValue inHook(isInHook, true);
  // Walks by index, since a hook that creates a listener may make the vector move its elements.
  for (std::size_t i = 0; i < hooks.size(); ++i) (*hooks[i])(type, message);
}

void SetEnabled(bool enabled) {
  isEnabled = enabled;
}

bool IsEnabled() {
  return isEnabled;
}

void SetConsoleVerbose(bool verbose) {
  isVerbose = verbose;
}

void KeepUntilHeard() {
  const std::lock_guard lock(hooksMutex);
  kept.clear();
  isKeeping = true;
}

Listener::Listener(Hook hook, bool takesKept) : hook_(std::move(hook)) {
  const std::lock_guard lock(hooksMutex);
  // The list points into the listener itself, so the listener must stay where it is.
  hooks.push_back(&hook_);
  if (!takesKept) return;
  isKeeping = false;
  const ScopedValue inHook(isInHook, true);
  for (const auto& [type, message] : std::exchange(kept, {})) hook_(type, message);
}

Listener::~Listener() {
  // Waits until a `Write` on another thread is done with this hook.
  const std::lock_guard lock(hooksMutex);
  std::erase(hooks, &hook_);
}

}  // namespace Engine::Log

// Loaded into the drive tool by tests/folder/lock_swaps.sh: once the process has closed a descriptor that it had
// locked, every lock that it takes waits ZORVIK_RELOCK_MS milliseconds first, having made the file ZORVIK_RELOCK_MARK.
// So a restart that gave its data folder up and took it again leaves it free long enough for another copy to start on
// it, and the script knows when to start that copy.
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <set>
#include <thread>

#include <dlfcn.h>
#include <sys/file.h>

namespace {

std::mutex mutex;
std::set<int> locked;
bool hasGivenUp = false;

template <typename Function>
Function Real(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

void WaitBeforeRelocking() {
  {
    const std::lock_guard lock(mutex);
    if (!hasGivenUp) return;
  }
  if (const char* mark = std::getenv("ZORVIK_RELOCK_MARK")) std::ofstream{mark};
  const char* text = std::getenv("ZORVIK_RELOCK_MS");
  std::this_thread::sleep_for(std::chrono::milliseconds(text ? std::atol(text) : 0));
}

}  // namespace

extern "C" int flock(int fd, int operation) {
  static const auto real = Real<int (*)(int, int)>("flock");
  if ((operation & LOCK_EX) != 0) WaitBeforeRelocking();
  const int result = real(fd, operation);
  if (result == 0 && (operation & LOCK_EX) != 0) {
    const std::lock_guard lock(mutex);
    locked.insert(fd);
  }
  return result;
}

extern "C" int close(int fd) {
  static const auto real = Real<int (*)(int)>("close");
  {
    const std::lock_guard lock(mutex);
    if (locked.erase(fd) > 0) hasGivenUp = true;
  }
  return real(fd);
}

// Loaded into the game by tools/kills.sh --slow-flush: every flush to the disk first waits ZORVIK_SLOW_FLUSH_MS
// milliseconds, as on a slow phone's storage, so that a kill a few milliseconds after a tap lands between the files
// of one save rather than after all of them.
#include <chrono>
#include <cstdlib>
#include <thread>

#include <dlfcn.h>

namespace {

using Flush = int (*)(int);

void Wait() {
  static const long ms = [] {
    const char* text = std::getenv("ZORVIK_SLOW_FLUSH_MS");
    return text ? std::atol(text) : 0;
  }();
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

int Call(const char* name, int fd) {
  const auto real = reinterpret_cast<Flush>(dlsym(RTLD_NEXT, name));
  Wait();
  return real(fd);
}

}  // namespace

extern "C" int fsync(int fd) {
  return Call("fsync", fd);
}

extern "C" int fdatasync(int fd) {
  return Call("fdatasync", fd);
}

#include "engine/platform/FolderLock.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/base/Log.h"

namespace Engine {
namespace {

constexpr mode_t kLockMode = 0644;

/// Opened for reading only, so that a folder made read-only still takes a lock. Kept from children, such as a
/// browser that a link opens, or they would hold the folder after the game has gone.
int OpenLockFile(const std::filesystem::path& path) {
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor >= 0 || errno != ENOENT) return descriptor;
  return open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, kLockMode);
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  const std::filesystem::path path = folder / kFileName;
  descriptor_ = OpenLockFile(path);
  if (descriptor_ < 0) {
    Log::Warning("{} cannot be opened ({}), so the folder is used unlocked", path.string(), std::strerror(errno));
    return;
  }
  if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return;
  const int reason = errno;
  close(std::exchange(descriptor_, -1));
  if (reason == EWOULDBLOCK) {
    throw FolderInUse("The game is already running with the data folder {}; only one copy at a time can use it",
                      folder.string());
  }
  Log::Warning("{} cannot be locked ({}), so the folder is used unlocked", path.string(), std::strerror(reason));
}

FolderLock::FolderLock(FolderLock&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}

FolderLock::~FolderLock() {
  if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace Engine

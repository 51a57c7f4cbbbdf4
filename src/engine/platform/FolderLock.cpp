#include "engine/platform/FolderLock.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/Log.h"

namespace Engine {
namespace {

// Both are opened read-only, so that a folder made read-only still takes a lock, and kept from children, such as a
// browser that a link opens, or they would hold the folder after the game has gone.

constexpr mode_t kLockMode = 0644;
/// Never through a link, and never waiting, as opening a pipe planted in its place would.
constexpr int kLockFileFlags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;

/// The descriptor, or -1 with the reason in `errno`.
int OpenFolder(const std::filesystem::path& folder) {
  return open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

/// Made when absent. Anything but a plain file in its place, a link or a folder say, is left as it is.
int OpenLockFile(int folder, const std::filesystem::path& path) {
  const int at = folder >= 0 ? folder : AT_FDCWD;
  const std::string name = folder >= 0 ? FolderLock::kFileName : path.string();
  int descriptor = openat(at, name.c_str(), kLockFileFlags);
  if (descriptor < 0 && errno == ENOENT) descriptor = openat(at, name.c_str(), kLockFileFlags | O_CREAT, kLockMode);
  struct stat status {};
  if (descriptor < 0 || (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode))) return descriptor;
  close(descriptor);
  errno = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
  return -1;
}

}  // namespace

FolderLock::Descriptor::Descriptor(Descriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}

FolderLock::Descriptor& FolderLock::Descriptor::operator=(Descriptor&& other) noexcept {
  if (this != &other) {
    if (IsOpen()) close(descriptor_);
    descriptor_ = std::exchange(other.descriptor_, -1);
  }
  return *this;
}

FolderLock::Descriptor::~Descriptor() {
  if (IsOpen()) close(descriptor_);
}

FolderLock::FolderLock(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // The folder first: a second run is refused before it makes the lock file of a run whose file was removed.
  folder_ = Locked(OpenFolder(folder), folder, folder, "another copy could start on it once its lock file is gone");
  const std::filesystem::path file = folder / kFileName;
  file_ = Locked(OpenLockFile(folder_.Get(), file), folder, file,
                 "an older version of the game could start beside this one");
  if (!folder_.IsOpen() && !file_.IsOpen()) {
    Log::Warning("{} cannot be locked, so it is used unlocked", folder.string());
  }
}

FolderLock::Descriptor FolderLock::Locked(int descriptor, const std::filesystem::path& folder,
                                          const std::filesystem::path& what, std::string_view otherwise) {
  if (descriptor < 0) {
    Log::Warning("{} cannot be opened to lock it ({}), so {}", what.string(), std::strerror(errno), otherwise);
    return Descriptor();
  }
  Descriptor held(descriptor);
  if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return held;
  const int reason = errno;
  if (reason == EWOULDBLOCK) {
    throw FolderInUse("The game is already running with the data folder {}; only one copy at a time can use it",
                      folder.string());
  }
  Log::Warning("{} cannot be locked ({}), so {}", what.string(), std::strerror(reason), otherwise);
  return Descriptor();
}

}  // namespace Engine

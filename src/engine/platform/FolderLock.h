#pragma once

#include <filesystem>

#include "engine/base/Error.h"

namespace Engine {

/// Another run holds the data folder.
class FolderInUse : public Error {
public:
  using Error::Error;
};

/// Keeps every other run off a data folder for as long as it lives. Two runs on one folder would each write back the
/// records they read, the older over the newer, and share the names of their drafts and journal.
class FolderLock {
public:
  /// The empty file in the folder that holds the lock. The lock goes with the run, so a run that crashed leaves none.
  static constexpr const char* kFileName = "folder.lock";

  /// Creates the folder when it is absent. Throws `FolderInUse` when another run holds it, having changed nothing
  /// there. A folder that cannot be locked at all (read-only, with no lock file yet) is used unlocked: no run can
  /// write to it anyway.
  explicit FolderLock(const std::filesystem::path& folder);
  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&&) = delete;
  FolderLock(const FolderLock&) = delete;
  ~FolderLock();

private:
  int descriptor_ = -1;
};

}  // namespace Engine

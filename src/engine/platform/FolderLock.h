#pragma once

#include <filesystem>
#include <string_view>

#include "engine/base/Error.h"

namespace Engine {

/// Another run holds the data folder.
class FolderInUse : public Error {
public:
  using Error::Error;
};

/// Keeps every other run off a data folder for as long as it lives. Two runs on one folder would each write back the
/// records they read, the older over the newer, and share the names of their drafts and journal.
///
/// The lock is on the folder itself, held open: whatever becomes of the files in it, removed, replaced or linked
/// away, the folder stays the one that this run holds. The lock file beside it is locked too, because older versions
/// of the game lock only that file: without it, an older copy would start beside this one, and this one beside it.
class FolderLock {
public:
  /// The empty file in the folder that older versions lock. A lock goes with its run, so a run that crashed leaves
  /// none.
  static constexpr const char* kFileName = "folder.lock";

  /// Creates the folder when it is absent. Throws `FolderInUse` when another run holds it, having changed nothing
  /// there. What cannot be locked is logged as a warning; a folder that cannot be locked at all is used unlocked.
  /// The lock file is reached without following a link, and only a plain file is locked.
  explicit FolderLock(const std::filesystem::path& folder);

private:
  /// An open file or folder, closed with the lock, which gives the lock up.
  class Descriptor {
  public:
    explicit Descriptor(int descriptor = -1) : descriptor_(descriptor) {}
    Descriptor(Descriptor&& other) noexcept;
    Descriptor& operator=(Descriptor&& other) noexcept;
    ~Descriptor();

    int Get() const { return descriptor_; }
    bool IsOpen() const { return descriptor_ >= 0; }

  private:
    int descriptor_;
  };

  /// Takes the descriptor of `what`, or -1 with the reason in `errno`, and locks it. Throws `FolderInUse` when another
  /// run holds it; a failure of another kind is logged, with what it lets happen, and gives nothing.
  static Descriptor Locked(int descriptor, const std::filesystem::path& folder, const std::filesystem::path& what,
                           std::string_view otherwise);

  Descriptor folder_;
  Descriptor file_;
};

}  // namespace Engine

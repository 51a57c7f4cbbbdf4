#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Files.h"
#include "engine/platform/Journal.h"

namespace Engine::Files {

/// The files of the journal that a group left in a data folder, one of them being out of reach: they read as the
/// journal leaves them, until a later group or the next start finishes it. Shared by the writing thread and the
/// readers.
class KeptJournal {
public:
  using Files = std::vector<std::pair<Path, std::string>>;

  /// The newest bytes of a file win.
  static void Put(Files& files, const Path& path, const std::string& bytes);

  Files Of(const Path& folder) const;
  void Set(const Path& folder, const std::vector<Journal::Entry>& entries);
  void Clear() { Set({}, {}); }
  std::optional<std::string> Find(const Path& path) const;

private:
  mutable std::mutex mutex_;
  Path folder_;
  Files files_;
};

}  // namespace Engine::Files

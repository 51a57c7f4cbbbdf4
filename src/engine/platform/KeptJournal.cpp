/*
 * Keeps one folder's journal files in memory as pairs of path and bytes, searched one by one. Set
 * changes the folder and the files under one lock, and Of and Find answer with copies, so a later
 * Set does not touch what a reader holds.
 */
#include "engine/platform/KeptJournal.h"

#include <algorithm>

namespace Engine::Files {

// Works on the caller's list, so it takes no lock.
void KeptJournal::Put(Files& files, const Path& path, const std::string& bytes) {
  const auto same = std::ranges::find(files, path, &Files::value_type::first);
  if (same == files.end()) {
    files.emplace_back(path, bytes);
  } else {
    same->second = bytes;
  }
}

KeptJournal::Files KeptJournal::Of(const Path& folder) const {
  const std::lock_guard lock(mutex_);
  return folder == folder_ ? files_ : Files();
}

void KeptJournal::Set(const Path& folder, const std::vector<Journal::Entry>& entries) {
  const std::lock_guard lock(mutex_);
  folder_ = folder;
  files_.clear();
  // An entry only views its bytes, so they are copied.
  for (const Journal::Entry& entry : entries) files_.emplace_back(entry.path, entry.bytes);
}

std::optional<std::string> KeptJournal::Find(const Path& path) const {
  const std::lock_guard lock(mutex_);
  const auto file = std::ranges::find(files_, path, &Files::value_type::first);
  return file != files_.end() ? std::optional(file->second) : std::nullopt;
}

}  // namespace Engine::Files

#include "engine/platform/Journal.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <memory>
#include <set>

#include <fcntl.h>
#include <fmt/ranges.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/Crypto.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/platform/FileSteps.h"

namespace Engine::Files::Journal {
namespace {

using namespace Steps;

constexpr std::string_view kHeader = "zorvik journal 1\n";
constexpr std::size_t kChecksumDigits = 8;
constexpr mode_t kFolderMode = 0755;

/// Reads a journal from the front, and fails on anything it did not write.
class Reader {
public:
  explicit Reader(std::string_view text) : rest_(text) {}

  bool Skip(std::string_view expected) {
    if (!rest_.starts_with(expected)) return false;
    rest_.remove_prefix(expected.size());
    return true;
  }

  std::optional<std::size_t> Number(char end) {
    std::size_t value = 0;
    const auto [stop, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
    if (error != std::errc() || stop == rest_.data() + rest_.size() || *stop != end) return std::nullopt;
    rest_.remove_prefix(stop - rest_.data() + 1);
    return value;
  }

  std::optional<std::string_view> Take(std::size_t count) {
    if (count > rest_.size()) return std::nullopt;
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return taken;
  }

  std::string_view Rest() const { return rest_; }

private:
  std::string_view rest_;
};

Path Named(const Path& folder) {
  return folder / kJournalName;
}

/// A path the journal may name: one within the folder, so that a journal can never write elsewhere.
std::optional<Path> Target(const Path& folder, std::string_view name) {
  const Path path(name);
  if (name.empty() || path.is_absolute()) return std::nullopt;
  for (const Path& part : path) {
    if (part == "..") return std::nullopt;
  }
  return folder / path;
}

std::string Relative(const Path& folder, const Path& path) {
  return path.lexically_relative(folder).generic_string();
}

// Each draft is flushed on its own, and then each folder: one flush of the whole disk costs about as much here, but
// waits for whatever else the disk holds unwritten, at times for more than a second.
void SyncFolders(const Path& folder, const std::vector<Entry>& files) {
  std::set<Path> folders{folder};
  for (const Entry& file : files) folders.insert(file.path.parent_path());
  for (const Path& each : folders) SyncFolder(each);
}

/// Once the files hold their bytes for good, the journal goes, for good too: back again after a kill, it would take
/// later writes back.
void Remove(const Path& folder, const std::vector<Entry>& files) {
  SyncFolders(folder, files);
  Unlink(Named(folder));
  SyncFolder(folder);
}

/// A folder of the data folder's own that has gone is made again, or the files that belong in it could never land.
void MakeFolders(const Path& folder, const Path& file) {
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) return;
  const Path relative = file.parent_path().lexically_relative(folder);
  if (relative.empty() || *relative.begin() == "..") return;
  Path each = folder;
  for (const Path& part : relative) {
    each /= part;
    if (part == "." || std::filesystem::symlink_status(each, error).type() != std::filesystem::file_type::not_found) {
      continue;
    }
    // What cannot be made here, the file's own step says.
    if (mkdir(each.c_str(), kFolderMode) != 0 && errno != EEXIST) return;
  }
}

/// Replaces each file that does not hold its bytes yet, and removes the journal.
void Apply(const Path& folder, const std::vector<Entry>& files) {
  for (const Entry& file : files) {
    if (Holds(file.path, file.bytes)) continue;
    if (std::filesystem::is_directory(file.path)) throw FolderInTheWay(file.path);
    Prepare(folder, file.path);
    Replace(file.path, file.bytes);
  }
  Remove(folder, files);
}

/// Each draft that could be written; the first failure of those that could not.
std::vector<bool> WriteDrafts(const Path& folder, const std::vector<Entry>& files, std::optional<Error>& failure) {
  std::vector<bool> drafted(files.size(), false);
  for (std::size_t i = 0; i < files.size(); ++i) {
    try {
      Prepare(folder, files[i].path);
      WriteDraft(files[i].path, files[i].bytes);
      drafted[i] = true;
    } catch (const Error& error) {
      if (!failure) failure = error;
    }
  }
  return drafted;
}

void RemoveDrafts(const std::vector<Entry>& files, const std::vector<bool>& drafted) {
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (drafted[i]) unlink(DraftOf(files[i].path).c_str());
  }
}

/// What the text of a path cannot show: a link on the way that leads out of the folder.
bool LeadsOutside(const Path& folder, const std::vector<Entry>& files) {
  std::error_code error;
  const Path inside = std::filesystem::canonical(folder, error);
  if (error) return true;
  return std::ranges::any_of(files, [&](const Entry& file) {
    const Path resolved = std::filesystem::weakly_canonical(file.path, error);
    const auto [end, rest] = std::ranges::mismatch(inside, resolved);
    return error || end != inside.end() || rest == resolved.end();
  });
}

std::string Names(const Path& folder, const std::vector<Entry>& files) {
  std::vector<std::string> names;
  for (const Entry& file : files) names.push_back(Relative(folder, file.path));
  return fmt::format("{}", fmt::join(names, ", "));
}

}  // namespace

void Prepare(const Path& folder, const Path& file) {
  MakeFolders(folder, file);
}

void Close(const Path& folder, const std::vector<Entry>& files) {
  Remove(folder, files);
}

std::string Encode(const Path& folder, const std::vector<Entry>& files) {
  std::string journal(kHeader);
  journal += fmt::format("{}\n", files.size());
  for (const Entry& file : files) {
    const std::string name = Relative(folder, file.path);
    journal += fmt::format("{} {}\n", name.size(), file.bytes.size());
    journal += name;
    journal += file.bytes;
    journal += '\n';
  }
  journal += Crc32Hex(journal);
  journal += '\n';
  return journal;
}

std::optional<std::vector<Entry>> Decode(const Path& folder, std::string_view journal) {
  if (journal.size() < kChecksumDigits + 1 || !journal.ends_with('\n')) return std::nullopt;
  const std::string_view body = journal.substr(0, journal.size() - kChecksumDigits - 1);
  if (Crc32Hex(body) != journal.substr(body.size(), kChecksumDigits)) return std::nullopt;
  Reader reader(body);
  const std::optional<std::size_t> count = reader.Skip(kHeader) ? reader.Number('\n') : std::nullopt;
  if (!count) return std::nullopt;
  std::vector<Entry> files;
  for (std::size_t i = 0; i < *count; ++i) {
    const std::optional<std::size_t> nameSize = reader.Number(' ');
    const std::optional<std::size_t> size = nameSize ? reader.Number('\n') : std::nullopt;
    const std::optional<std::string_view> name = size ? reader.Take(*nameSize) : std::nullopt;
    const std::optional<std::string_view> bytes = name ? reader.Take(*size) : std::nullopt;
    const std::optional<Path> target = bytes ? Target(folder, *name) : std::nullopt;
    if (!target || !reader.Skip("\n")) return std::nullopt;
    files.push_back({*target, *bytes});
  }
  if (!reader.Rest().empty()) return std::nullopt;
  return files;
}

Landing Land(const Path& folder, const std::vector<Entry>& files, bool isReplacing) {
  Landing landing{.journal = Encode(folder, files)};
  // Every draft is written before the journal, so that a full disk fails the journal before the first file is touched.
  std::vector<bool> drafted = WriteDrafts(folder, files, landing.obstacle);
  const Path journal = Named(folder);
  try {
    Replace(journal, landing.journal);
  } catch (const Error&) {
    RemoveDrafts(files, drafted);
    // A file's own failure says more than the journal's.
    if (landing.obstacle) throw *landing.obstacle;
    throw;
  }
  try {
    SyncFolder(folder);
  } catch (const Error& error) {
    RemoveDrafts(files, drafted);
    // The journal from before is replaced either way, by one that holds each of its files.
    if (isReplacing) return {std::move(landing.journal), error};
    // Renamed into place but not yet made to last, it would still finish the group at the next start.
    unlink(journal.c_str());
    throw;
  }
  // From here on, a start finishes the group.
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (!drafted[i]) continue;
    try {
      ReplaceWithDraft(files[i].path);
    } catch (const Error& error) {
      if (!landing.obstacle) landing.obstacle = error;
    }
  }
  if (landing.obstacle) return landing;
  try {
    Remove(folder, files);
  } catch (const Error& error) {
    landing.obstacle = error;
  }
  return landing;
}

void Recover(const Path& folder) {
  const Path path = Named(folder);
  if (access(path.c_str(), F_OK) != 0) return;
  const std::string journal = OpenFile(path, O_RDONLY).ReadAll();
  const std::optional<std::vector<Entry>> files = Decode(folder, journal);
  if (!files) {
    Log::Warning("The journal {} is torn: its writes are dropped", path.string());
    Unlink(path);
    return;
  }
  if (LeadsOutside(folder, *files)) {
    Log::Warning("The journal {} names a place outside its folder: its writes are dropped", path.string());
    Unlink(path);
    return;
  }
  Apply(folder, *files);
  Log::Info("The journal {} finished the writes of {}", path.string(), Names(folder, *files));
}

}  // namespace Engine::Files::Journal

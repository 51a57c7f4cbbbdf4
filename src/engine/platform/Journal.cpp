#include "engine/platform/Journal.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <memory>
#include <set>

#include <fcntl.h>
#include <fmt/ranges.h>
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

void WriteJournal(const Path& folder, std::string_view bytes) {
  const Path journal = Named(folder);
  Replace(journal, bytes);
  SyncFolder(folder);
}

/// Replaces each file that does not hold its bytes yet, and removes the journal.
void Apply(const Path& folder, const std::vector<Entry>& files) {
  for (const Entry& file : files) {
    if (std::filesystem::is_directory(file.path)) throw FolderInTheWay(file.path);
    if (!Holds(file.path, file.bytes)) Replace(file.path, file.bytes);
  }
  Remove(folder, files);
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

std::string Land(const Path& folder, const std::vector<Entry>& files) {
  std::string journal = Encode(folder, files);
  // Every draft is written before the journal: a file that cannot be written then leaves the group undone.
  std::size_t drafted = 0;
  try {
    for (; drafted < files.size(); ++drafted) WriteDraft(files[drafted].path, files[drafted].bytes);
    WriteJournal(folder, journal);
  } catch (const Error&) {
    // A journal renamed into place but not yet made to last would still finish the group at the next start.
    unlink(Named(folder).c_str());
    for (std::size_t i = 0; i < drafted; ++i) unlink(DraftOf(files[i].path).c_str());
    throw;
  }
  // From here on, a start finishes the group.
  std::size_t replaced = 0;
  try {
    for (; replaced < files.size(); ++replaced) ReplaceWithDraft(files[replaced].path);
    Remove(folder, files);
  } catch (const Error& error) {
    for (std::size_t i = replaced; i < files.size(); ++i) unlink(DraftOf(files[i].path).c_str());
    Log::Warning("{}; the journal finishes the group", error.what());
    // Left in place when this fails too, for the next group or the next start to finish.
    Recover(folder);
  }
  return journal;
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

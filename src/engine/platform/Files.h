#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {
class Error;
}

/// The player's files. A relative path lies in the data folder. A failure throws an `Error` that names the file.
namespace Engine::Files {

using Path = std::filesystem::path;

/// The per-user folder for saves and logs, unless another was set. It exists.
const Path& DataFolder();
/// The per-user folder, whatever was set.
Path DefaultDataFolder();
/// Creates the folder, after the writes handed over for the folder before have landed. The empty path gives the
/// default back.
void SetDataFolder(const Path& folder);

bool Exists(const Path& path);
/// Nothing when the file is absent; throws when it is there and cannot be read.
std::optional<std::string> Read(const Path& path);
/// Replaces the file as a whole: after a failure, a kill or a power cut it holds the old bytes or the new ones.
/// A file that already holds these bytes is left alone, so saving what has not changed costs next to nothing.
void Write(const Path& path, std::string_view bytes);
/// What a write handed to `WriteSoon` hears once it has ended: its bytes, and its failure or null.
using Done = std::function<void(std::string_view bytes, const Error* failure)>;
/// Writes as `Write` does, from a copy of the bytes, on a thread of its own, so that the caller never waits for the
/// disk. The write joins the group that is open (see `EndWriteGroup`); within a group the newest bytes of a file win,
/// and the `done` of the write they replace never runs. Groups land in the order they ended, so that a kill keeps a
/// group only with every group before it. `done` runs on the main thread at the end of a frame, or in `FinishWrites`;
/// a failure without a `done` is logged. While flushing is off, a group lands at once when it ends, and its `done`
/// run then. Every other call on the file waits for its writes first, and so ends the group that holds it.
void WriteSoon(const Path& path, std::string bytes, Done done = {});
/// Waits until each write handed to `WriteSoon` has ended, and runs their `done`. Writes that failed get one more
/// try, and what still fails then ends with its failure. A run ends with it.
void FinishWrites();
/// Writes a copy as `WriteSoon` does, once the group that is open has landed, but outside its journal: a copy that
/// cannot be written is logged and holds no write back. For copies that only stand in for a file that breaks.
void WriteCopySoon(const Path& path, std::string bytes);
/// What the game hears, at the end of a frame, when a group handed to `WriteSoon` fails to land: once for each run of
/// failures, with its first one, and it ends when a group lands whole. A group is saved once its journal is on the
/// disk: when one of its files cannot be replaced (a folder in its place, say), the journal stays, and the next group
/// writes one journal of every file that still waits, the newest bytes winning, for the next group or the next start
/// to finish; the writes' `done` runs as the journal lands. A group whose journal cannot be written at all (a full
/// disk) stays first in the queue, with every later group behind it, and is tried again every second, and at once by
/// any call that waits for its files, until it lands; its writes' `done` runs only then. An empty hook ends the
/// hearing; the failure is logged all the same.
using StallHook = std::function<void(const Error& failure)>;
void OnWritesStalled(StallHook hook);
/// The writes handed to `WriteSoon` since the last group ended form one group, which lands whole: after a kill or a
/// failure at any instant the files hold every write of the group or none of them (a group that failed halfway is
/// finished by its next try or the next start). A group ends at the end of each frame and whenever a call waits
/// for its writes; code that runs outside frames may end one here. Groups that have not begun may land as one.
void EndWriteGroup();
/// The journal of the group being written, in the data folder, or of every file that waits while one of them cannot be
/// replaced: the path of each of its files relative to the folder and their bytes, closed by a checksum. A start that
/// finds it whole applies it; a torn one is dropped. `SetDataFolder` does so, as does the first use of the default
/// folder, before anything in the folder is read; when the journal cannot be applied they throw, saying what the player
/// can do, and the folder is not used.
constexpr std::string_view kJournalName = "saves.journal";

/// What keeps a file from being written, as far as the player can do something about it.
enum class Cause {
  NoRoom,
  /// A read-only disk, or a folder that the game may not write into.
  NotAllowed,
  /// A folder where a file belongs.
  FolderInTheWay,
  Other,
};
Cause CauseOf(const Error& failure);

/// Lists the files that the game reads from a data folder, relative to it.
using FileLister = std::function<std::vector<Path>(const Path& folder)>;
/// Made at static initialisation: each start on a data folder, after its journal, checks the place of every file that
/// `lister` names, and stops, before anything is read, at one that is a folder or cannot be opened.
class ExpectedFiles {
public:
  explicit ExpectedFiles(FileLister lister);
};

/// Creates the file when it is absent. A link in its place is removed, not followed.
void Append(const Path& path, std::string_view bytes);
/// Replaces `to` as `Write` does.
void Copy(const Path& from, const Path& to);
/// An absent file is no failure.
void Remove(const Path& path);
/// With its parents. Within the data folder, a link in the place of one of them is removed, not followed.
void CreateFolder(const Path& path);

/// Whether `Write` waits for the disk. Runs on throw-away data switch it off.
void SetFlushing(bool on);

/// For tests: the `nth` step from now, counted from 1, fails; 0 for none. Each opening, writing, flushing, renaming
/// and removing is a step.
void FailStep(int nth);
/// The failure that was asked for has not happened yet.
bool IsFailurePending();
/// For tests: while held, writes handed to `WriteSoon` wait; any call that waits for them ends the hold.
void HoldWrites(bool held);
/// What a group changed as it landed: each file with its full path and bytes, and the journal that carried them,
/// empty when one file needed none. A `Write` lands as a group of its own.
struct LandedGroup {
  std::vector<std::pair<Path, std::string>> files;
  std::string journal;
};
using WriteListener = std::function<void(const LandedGroup& group)>;
/// For tests: `listener` hears every group that changes a file, on the thread that wrote it, before the next group
/// begins; an empty one ends the listening.
void ListenToWrites(WriteListener listener);

/// A fresh folder that is deleted with all that it holds.
class TemporaryFolder {
public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const Path& GetPath() const { return path_; }

private:
  Path path_;
};

}  // namespace Engine::Files

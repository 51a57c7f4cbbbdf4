#pragma once

#include <cerrno>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Error.h"
#include "engine/platform/FileSteps.h"
#include "engine/platform/Files.h"

/// The journal that makes a group of whole-file writes land as one: every file's bytes are on the disk in one file
/// before the first file is replaced, so a start after a kill can finish the group.
namespace Engine::Files::Journal {

/// One file of a group, with its full path.
struct Entry {
  Path path;
  std::string_view bytes;
};

/// Each file's path relative to `folder` and its bytes, with their lengths, closed by a checksum of all before it. A
/// file outside the folder lands with its group, but the journal reads as torn: a start finishes no write outside.
std::string Encode(const Path& folder, const std::vector<Entry>& files);
/// Nothing when the journal is torn; the entries view `journal`.
std::optional<std::vector<Entry>> Decode(const Path& folder, std::string_view journal);

/// What became of a group whose journal is on the disk.
struct Landing {
  std::string journal;
  /// What keeps a file from its bytes: the journal then stays, for a later group or the next start to finish.
  std::optional<Error> obstacle;
};

/// Replaces each file, none of which holds its bytes yet, through the journal of `folder`: after a failure or a kill at
/// any step the files hold the old bytes or, once the journal is whole on the disk, the new ones after the next start.
/// The group is saved once its journal is: a file that cannot be replaced then only leaves the journal in place. Throws
/// when the journal cannot be written, leaving the folder as it was. `isReplacing` when the folder's journal is still
/// there from before, all of whose files are among `files`.
Landing Land(const Path& folder, const std::vector<Entry>& files, bool isReplacing);
/// A save file's place taken by a folder: no write can replace it until the folder is removed.
class FolderInTheWay : public Steps::FileError {
public:
  explicit FolderInTheWay(const Path& folder)
      : FileError(EISDIR, "{} is a folder where a save file belongs", folder.string()) {}
};

/// Makes a file's place within `folder` ready for its bytes: a missing folder of `folder`'s own is made again.
void Prepare(const Path& folder, const Path& file);
/// Removes the journal once each of its files holds its bytes.
void Close(const Path& folder, const std::vector<Entry>& files);

/// Finishes the group whose journal a kill or a failure left in `folder`, and drops a torn one or one that names a
/// place outside the folder, with a log line. Throws when the group cannot be finished, leaving the journal.
void Recover(const Path& folder);

}  // namespace Engine::Files::Journal

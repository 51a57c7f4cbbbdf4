#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Error.h"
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

/// Replaces each file, none of which holds its bytes yet, through the journal of `folder`: after a failure or a kill at
/// any step the files hold the old bytes or, once the journal is whole on the disk, the new ones after the next start.
/// Gives the journal's bytes.
std::string Land(const Path& folder, const std::vector<Entry>& files);
/// A save file's place taken by a folder: no write can replace it until the folder is removed.
class FolderInTheWay : public Error {
public:
  explicit FolderInTheWay(const Path& folder) : Error("{} is a folder where a save file belongs", folder.string()) {}
};

/// Finishes the group whose journal a kill or a failure left in `folder`, and drops a torn one or one that names a
/// place outside the folder, with a log line. Throws when the group cannot be finished, leaving the journal.
void Recover(const Path& folder);

}  // namespace Engine::Files::Journal

#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "core/save/SaveRecord.h"

namespace Zorvik {

/// What a save file held when it was read.
enum class SaveFileState {
  /// Nothing beyond a new record: absent, empty or holding only defaults.
  New,
  Held,
  /// It had to be mended, or could not be read at all.
  Damaged,
};

/// The save files, by their names within the data folder. Failures are logged, and never cost a file its bytes.
///
/// Each file that reads whole at a launch is copied into `kCopyFolder`. A file that breaks off, or goes wrong part
/// way, keeps what stood whole before that place and takes the rest from its copy; a value that does not fit its field
/// is taken from the copy where that has it, and otherwise leaves the field at its default. Each such mend is logged
/// with the file and the place, and the damaged file is copied to its name and ".bad". A file that holds no record at
/// all can be taken whole from its copy.
class SaveFiles {
public:
  static constexpr std::string_view kCopyFolder = "backup";

  /// Reads the file into `record`, making an absent file first. One that can be neither read nor set aside is not
  /// written to for the rest of the run.
  SaveFileState Read(const std::string& name, SaveRecord& record);
  void Write(const std::string& name, std::string_view json) const;
  /// Whether the file held no record at its latest reading: it was absent, empty (as a crash leaves a file on many
  /// file systems) or held no JSON object.
  bool WasMissing(const std::string& name) const { return missing_.contains(name); }
  /// Reads a file that was missing from its copy, where there is one, and writes it back. New when the copy holds no
  /// more than a new record.
  SaveFileState Restore(const std::string& name, SaveRecord& record);
  /// Logs that a file which is still missing starts anew, unless that is what it was left as: absent, as a record new
  /// since the last launch is, or emptied with its copy by a clear of the data.
  void ReportLoss(const std::string& name) const;
  /// Empties the copy of the file, along with the writes that clear its records. A copy that was never made is made
  /// empty, so that the launches after can tell the clear from a loss.
  static void ForgetCopy(const std::string& name);

private:
  static std::string CopyName(const std::string& name);
  static std::optional<JsonValue> ReadCopy(const std::string& name);
  static bool IsCopyForgotten(const std::string& name);
  static JsonValue Salvaged(const std::string& name, std::string_view text, JsonMends& mends);
  SaveFileState Mended(const std::string& name, const JsonMends& mends);

  std::set<std::string> untouchable_;
  /// Each file that held no record, with what it held instead.
  std::map<std::string, std::string> missing_;
};

}  // namespace Zorvik

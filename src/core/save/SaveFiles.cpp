#include "core/save/SaveFiles.h"

#include <filesystem>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/json/JsonSalvage.h"
#include "engine/platform/Files.h"

namespace Zorvik {
namespace {

constexpr std::string_view kNewFile = "{}";
constexpr std::string_view kAbsent = "is missing";

void LogReadFailure(std::string_view what) {
  Log::Info("DataMananger LoadData exception {}", what);
}

void LogWriteFailure(const std::string& name, std::string_view json, const Error& error) {
  Log::Error("WriteAllText fail name = {}\r\n{}", name, json);
  Log::Error("WriteAllText exception = {}", error.what());
}

std::string WithOutcome(std::string_view failure, bool hasCopy, std::string_view withCopy,
                        std::string_view withoutCopy) {
  return fmt::format("{}; {}", failure, hasCopy ? withCopy : withoutCopy);
}

/// Whether something else than a folder stands on the way to the file: nothing can be read from there.
bool IsOutOfReach(const std::string& name) {
  Files::Path each = Files::DataFolder();
  for (const Files::Path& part : Files::Path(name).parent_path()) {
    each /= part;
    std::error_code error;
    const std::filesystem::file_type type = std::filesystem::symlink_status(each, error).type();
    if (type == std::filesystem::file_type::not_found) return false;
    if (type != std::filesystem::file_type::directory) return true;
  }
  return false;
}

}  // namespace

SaveFileState SaveFiles::Read(const std::string& name, SaveRecord& record) {
  untouchable_.erase(name);
  missing_.erase(name);
  JsonMends mends;
  std::optional<std::string> text;
  try {
    text = Files::Read(name);
  } catch (const Error& error) {
    untouchable_.insert(name);
    const std::optional<JsonValue> copy = ReadCopy(name);
    mends.push_back(WithOutcome(error.what(), copy.has_value(), "its copy stands in for it", "it is left as it is"));
    record.Read(copy.value_or(JsonValue()), name, mends);
    for (const std::string& mend : mends) LogReadFailure(mend);
    return SaveFileState::Damaged;
  }
  if (!text) {
    missing_.emplace(name, kAbsent);
    Write(name, kNewFile);
  } else if (text->empty()) {
    // Also what clearing the data leaves, which removes the copy with it.
    missing_.emplace(name, "is empty");
  }
  if (!text || text->empty()) {
    record.Read(JsonValue(), name, mends);
    return SaveFileState::New;
  }
  const JsonValue json = Salvaged(name, *text, mends);
  // Whole JSON of another kind holds nothing of the record; a file that breaks off is mended below.
  if (mends.empty() && json.GetKind() != JsonValue::Kind::Object) {
    missing_.emplace(name, "holds no record");
    record.Read(JsonValue(), name, mends);
    return SaveFileState::New;
  }
  JsonMends fieldMends;
  record.Read(json, name, fieldMends);
  if (!fieldMends.empty()) {
    // A value of the wrong kind is better taken from the copy than left at its default.
    if (const std::optional<JsonValue> copy = ReadCopy(name)) {
      fieldMends.clear();
      record.Read(json, name, fieldMends, &*copy);
    }
  }
  mends.insert(mends.end(), fieldMends.begin(), fieldMends.end());
  if (!mends.empty()) return Mended(name, mends);
  // Copies are written only of whole files, so that a copy is never worse than the file it stands in for.
  Files::WriteCopySoon(CopyName(name), *std::move(text));
  return record.IsNew() ? SaveFileState::New : SaveFileState::Held;
}

SaveFileState SaveFiles::Restore(const std::string& name, SaveRecord& record) {
  const std::optional<JsonValue> copy = ReadCopy(name);
  if (!copy) return SaveFileState::New;
  JsonMends mends;
  record.Read(*copy, name, mends);
  LogReadFailure(fmt::format("{} {}; its copy stands in for it", name, missing_.at(name)));
  for (const std::string& mend : mends) LogReadFailure(mend);
  missing_.erase(name);
  // Also a record that holds nothing yet: left empty, a file that nothing saves would be a loss at every launch.
  Write(name, record.Write());
  return record.IsNew() ? SaveFileState::New : SaveFileState::Held;
}

void SaveFiles::ReportLoss(const std::string& name) const {
  const auto missing = missing_.find(name);
  if (missing == missing_.end() || missing->second == kAbsent || IsCopyForgotten(name)) return;
  LogReadFailure(fmt::format("{} {} and its copy holds nothing; it starts anew", name, missing->second));
}

void SaveFiles::Write(const std::string& name, std::string_view json) const {
  if (untouchable_.contains(name)) {
    return LogWriteFailure(name, json, Error("{} could not be read, so it is left as it is", name));
  }
  // The disk may keep a flush waiting for most of a second: the frame goes on meanwhile.
  Files::WriteSoon(name, std::string(json), [name](std::string_view bytes, const Error* failure) {
    if (failure) return LogWriteFailure(name, bytes, *failure);
    Log::Info("WriteAllText name = {}\r\n{}", name, bytes);
  });
}

void SaveFiles::ForgetCopy(const std::string& name) {
  const std::string copyName = CopyName(name);
  // A copy that no start can read brings nothing back, and emptying it would hold the clear in the journal and stop
  // every start after.
  if (IsOutOfReach(copyName)) return;
  // Emptied in turn with the files, rather than removed at once: a copy whose writes wait would come back over a
  // removal.
  Files::WriteSoon(copyName, "");
}

std::string SaveFiles::CopyName(const std::string& name) {
  return fmt::format("{}/{}", kCopyFolder, name);
}

std::optional<JsonValue> SaveFiles::ReadCopy(const std::string& name) {
  const std::string copyName = CopyName(name);
  try {
    const std::optional<std::string> text = Files::Read(copyName);
    if (text && !text->empty()) return JsonValue::Parse(*text, copyName);
  } catch (const Error& error) {
    LogReadFailure(error.what());
  }
  return std::nullopt;
}

bool SaveFiles::IsCopyForgotten(const std::string& name) {
  try {
    return Files::Read(CopyName(name)) == "";
  } catch (const Error&) {
    return false;
  }
}

JsonValue SaveFiles::Salvaged(const std::string& name, std::string_view text, JsonMends& mends) {
  JsonSalvage salvage = Salvage(text, name);
  if (salvage.IsWhole()) return std::move(salvage.value);
  const std::optional<JsonValue> copy = ReadCopy(name);
  mends.push_back(WithOutcome(salvage.failure, copy.has_value(), "what it lacks from there on is taken from its copy",
                              "what follows is lost"));
  return copy ? salvage.OverOlder(*copy) : std::move(salvage.value);
}

SaveFileState SaveFiles::Mended(const std::string& name, const JsonMends& mends) {
  for (const std::string& mend : mends) LogReadFailure(mend);
  try {
    Files::Copy(name, name + ".bad");
  } catch (const Error& error) {
    // Its bytes are kept nowhere else, so the mended record must not replace them.
    LogReadFailure(error.what());
    untouchable_.insert(name);
  }
  return SaveFileState::Damaged;
}

}  // namespace Zorvik

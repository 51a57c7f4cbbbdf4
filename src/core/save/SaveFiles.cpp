#include "core/save/SaveFiles.h"

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"

namespace Zorvik {
namespace {

constexpr std::string_view kNewFile = "{}";

void LogReadFailure(const Error& error) {
  Log::Info("DataMananger LoadData exception {}", error.what());
}

void LogWriteFailure(const std::string& name, std::string_view json, const Error& error) {
  Log::Error("WriteAllText fail name = {}\r\n{}", name, json);
  Log::Error("WriteAllText exception = {}", error.what());
}

}  // namespace

void SaveFiles::Read(const std::string& name, const std::function<void(std::string_view)>& parse) {
  untouchable_.erase(name);
  try {
    const std::optional<std::string> text = Files::Read(name);
    if (!text) Write(name, kNewFile);
    try {
      parse(text ? *text : kNewFile);
    } catch (const Error& error) {
      LogReadFailure(error);
      Files::Copy(name, name + ".bad");
    }
  } catch (const Error& error) {
    LogReadFailure(error);
    untouchable_.insert(name);
  }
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

}  // namespace Zorvik

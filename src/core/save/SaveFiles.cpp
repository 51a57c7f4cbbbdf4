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
  try {
    if (untouchable_.contains(name)) throw Error("{} could not be read, so it is left as it is", name);
    Files::Write(name, json);
    Log::Info("WriteAllText name = {}\r\n{}", name, json);
  } catch (const Error& error) {
    Log::Error("WriteAllText fail name = {}\r\n{}", name, json);
    Log::Error("WriteAllText exception = {}", error.what());
  }
}

}  // namespace Zorvik

/*
 * Keeps a count of exceptions and a list of missing names, shared by the whole program until
 * `Reset`.
 */
#include "engine/base/Diagnostics.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace Engine::Diagnostics {
namespace {

int exceptionCount = 0;
std::vector<std::string> missing;

}  // namespace

void ReportException() {
  ++exceptionCount;
  try {
    // Rethrowing reveals the exception's type. Outside a catch block this would end the program.
    throw;
  } catch (const std::exception& error) {
    Log::Write(LogType::Exception, error.what());
  } catch (...) {
    Log::Write(LogType::Exception, "unknown exception");
  }
}

int ExceptionCount() {
  return exceptionCount;
}

void ReportMissing(std::string_view kind, std::string_view name) {
  std::string entry = fmt::format("{} {}", kind, name);
  // A repeat is neither stored nor logged again.
  if (std::ranges::find(missing, entry) != missing.end()) return;
  missing.push_back(entry);
  Log::Warning("missing {}", entry);
}

const std::vector<std::string>& Missing() {
  return missing;
}

void Reset() {
  exceptionCount = 0;
  missing.clear();
}

}  // namespace Engine::Diagnostics

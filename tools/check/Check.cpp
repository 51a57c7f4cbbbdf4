/*
 * Gathers check functions during static initialisation and runs them in turn, turning exceptions,
 * logged errors and missing names into counted lines on stderr. RunAll wraps each check in an
 * outer item, and nested items switch currentSubject, the name that Report prints.
 */
#include "check/Check.h"

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/base/Diagnostics.h"
#include "engine/base/Log.h"
#include "engine/base/ScopedValue.h"
#include "engine/scene/World.h"

namespace Check {
namespace {

using namespace Engine;

std::string_view currentSubject;
int problemCount = 0;

// The list is built on first use, so a Register in another file can add to it during static
// initialisation, whatever the order.
std::vector<void (*)()>& Checks() {
  static std::vector<void (*)()> checks;
  return checks;
}

void Report(std::string_view problem) {
  ++problemCount;
  fmt::print(stderr, "error: {}: {}\n", currentSubject, problem);
}

void ReportMissing() {
  for (const std::string& name : Diagnostics::Missing()) Report("missing " + name);
  Diagnostics::Reset();
}

}  // namespace

Register::Register(void (*check)()) {
  Checks().push_back(check);
}

void Item(std::string_view subject, const std::function<void()>& check) {
  ReportMissing();  // What is missing so far belongs to the enclosing item.
  const ScopedValue scope(currentSubject, subject);
  try {
    check();
  } catch (const std::exception& error) {
    Report(error.what());
  }
  // This runs after a throw too, so names noted before the throw still come under this subject.
  ReportMissing();
}

void RequireResource(std::string_view path) {
  if (!Resources::Find(path)) Diagnostics::ReportMissing("resource", path);
}

int RunAll() {
  const Log::Listener listener([](LogType type, std::string_view message) {
    if (type == LogType::Error || type == LogType::Exception) Report(message);
  });
  for (const auto check : Checks()) {
    Item("content", [&] {
      Assets::OpenAll();
      check();
    });
    World::ShutDown();
  }
  return problemCount;
}

}  // namespace Check

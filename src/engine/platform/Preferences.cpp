/*
 * Keeps no values in memory: Get reads and parses the whole file each time, and Set loads it,
 * changes one key and writes it all back.
 */
#include "engine/platform/Preferences.h"

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "engine/platform/Files.h"

namespace Engine::Preferences {
namespace {

constexpr const char* kFile = "preferences.json";

using Values = std::map<std::string, std::string>;

Values Load() {
  // Outside the `try`, so what a failed read throws stops a Set before it writes over the file.
  const auto text = Files::Read(kFile);
  try {
    if (text) return Json::Read<Values>(*text, kFile);
  } catch (const Error& error) {
    Log::Warning("The preferences start afresh: {}", error.what());
  }
  return {};
}

}  // namespace

std::string Get(std::string_view key) {
  return Load()[std::string(key)];
}

void Set(std::string_view key, std::string_view value) {
  Values values = Load();
  values[std::string(key)] = value;
  Files::Write(kFile, Json::Write(values));
}

void DeleteAll() {
  Files::Remove(kFile);
}

}  // namespace Engine::Preferences

#include "support/game/KillTest.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Files.h"

namespace Drive {
namespace {

namespace fs = std::filesystem;

void CopyFolder(const fs::path& from, const fs::path& to) {
  for (const fs::directory_entry& entry : fs::directory_iterator(to)) fs::remove_all(entry.path());
  fs::copy(from, to, fs::copy_options::recursive);
}

void Put(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace

void KillTest::ForEachKill(const std::function<void()>& act, const std::function<void(int landed, int writes)>& check) {
  Game();
  Engine::Files::FinishWrites();
  const fs::path data = options.dataFolder;
  const Engine::Files::TemporaryFolder before;
  CopyFolder(data, before.GetPath());
  std::vector<std::pair<fs::path, std::string>> writes;
  Engine::Files::ListenToWrites(
      [&writes](const fs::path& path, std::string_view bytes) { writes.emplace_back(path, std::string(bytes)); });
  act();
  Engine::Files::ListenToWrites({});
  Game().Quit();
  const int total = static_cast<int>(writes.size());
  for (int landed = 0; landed <= total; ++landed) {
    // The last launch goes before its folder is laid out again: what it writes as it quits would land on the new one.
    if (landed > 0) Game().Quit();
    Engine::Files::FinishWrites();
    CopyFolder(before.GetPath(), data);
    for (int i = 0; i < landed; ++i) Put(writes[i].first, writes[i].second);
    Game().Launch();
    check(landed, total);
  }
}

}  // namespace Drive

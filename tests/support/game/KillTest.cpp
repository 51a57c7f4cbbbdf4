#include "support/game/KillTest.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Files.h"
#include "engine/scene/World.h"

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

// The tests write with flushing off, so that a write lands in the frame that hands it over.
int frame = 0;
const Engine::World::Hook kFrameHook(Engine::Stage::EndOfFrame, [] { ++frame; });

struct Landed {
  fs::path path;
  std::string bytes;
  int frame;
};

}  // namespace

void KillTest::ForEachKill(const std::function<void()>& act, const std::function<void(int landed, int writes)>& check) {
  Kill(act, check, false);
}

void KillTest::ForEachKillBetweenFrames(const std::function<void()>& act,
                                        const std::function<void(int landed, int writes)>& check) {
  Kill(act, check, true);
}

void KillTest::Kill(const std::function<void()>& act, const std::function<void(int landed, int writes)>& check,
                    bool isFrameWhole) {
  Game();
  Engine::Files::FinishWrites();
  const fs::path data = options.dataFolder;
  const Engine::Files::TemporaryFolder before;
  CopyFolder(data, before.GetPath());
  std::vector<Landed> writes;
  Engine::Files::ListenToWrites([&writes](const fs::path& path, std::string_view bytes) {
    writes.push_back({path, std::string(bytes), frame});
  });
  act();
  Engine::Files::ListenToWrites({});
  Game().Quit();
  const int total = static_cast<int>(writes.size());
  for (int landed = 0; landed <= total; ++landed) {
    if (isFrameWhole && landed > 0 && landed < total && writes[landed].frame == writes[landed - 1].frame) continue;
    // The last launch goes before its folder is laid out again: what it writes as it quits would land on the new one.
    if (landed > 0) Game().Quit();
    Engine::Files::FinishWrites();
    CopyFolder(before.GetPath(), data);
    for (int i = 0; i < landed; ++i) Put(writes[i].path, writes[i].bytes);
    Game().Launch();
    check(landed, total);
  }
}

}  // namespace Drive

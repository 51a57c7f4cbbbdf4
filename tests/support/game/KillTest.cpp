#include "support/game/KillTest.h"

#include <filesystem>
#include <fstream>
#include <optional>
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

/// What a kill can leave of the folder: how many of the writes have landed, and the journal that is there, if any.
struct Kill {
  std::size_t landed;
  std::optional<std::size_t> journal;
};

}  // namespace

void KillTest::ForEachKill(const std::function<void()>& act, const std::function<void(int kill, int kills)>& check) {
  Game();
  Engine::Files::FinishWrites();
  const fs::path data = options.dataFolder;
  const Engine::Files::TemporaryFolder before;
  CopyFolder(data, before.GetPath());
  std::vector<std::pair<fs::path, std::string>> writes;
  std::vector<std::string> journals;
  std::vector<Kill> kills{{0, std::nullopt}};
  Engine::Files::ListenToWrites([&](const Engine::Files::LandedGroup& group) {
    // The journal is whole on the disk before the first file of its group is replaced, and goes after the last.
    std::optional<std::size_t> journal;
    if (!group.journal.empty()) {
      journal = journals.size();
      journals.push_back(group.journal);
      kills.push_back({writes.size(), journal});
    }
    for (const auto& file : group.files) {
      writes.push_back(file);
      if (journal) kills.push_back({writes.size(), journal});
    }
    kills.push_back({writes.size(), std::nullopt});
  });
  act();
  Engine::Files::ListenToWrites({});
  Game().Quit();
  const int total = static_cast<int>(kills.size()) - 1;
  for (int kill = 0; kill <= total; ++kill) {
    // The last launch goes before its folder is laid out again: what it writes as it quits would land on the new one.
    if (kill > 0) Game().Quit();
    Engine::Files::FinishWrites();
    CopyFolder(before.GetPath(), data);
    for (std::size_t i = 0; i < kills[kill].landed; ++i) Put(writes[i].first, writes[i].second);
    if (kills[kill].journal) Put(data / Engine::Files::kJournalName, journals[*kills[kill].journal]);
    Game().Launch();
    check(kill, total);
  }
}

}  // namespace Drive

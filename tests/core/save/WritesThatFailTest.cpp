// Saves on a disk that fills, on a folder whose last group cannot be finished, and on a folder with links planted in
// it: nothing is lost, nothing lands out of order, and nothing is written outside the data folder.
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <sys/mount.h>

#include "core/TextEnum.h"
#include "core/save/CommonServerData.h"
#include "core/save/DataManager.h"
#include "drive/Roads.h"
#include "economy/items/ItemManager.h"
#include "engine/base/Error.h"
#include "engine/platform/Files.h"
#include "engine/platform/Journal.h"
#include "level/EliminateManager.h"
#include "support/engine/LogCapture.h"
#include "support/game/GameTest.h"

namespace Zorvik {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

constexpr std::string_view kWinLevel2 =
    "level 2\nplay\nuntil window UIReward\nwait 1\ntap UIReward ContinueBtn\nwait 3\nhall";
constexpr std::string_view kStalled = "tried again until they land";

std::string Bytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return (std::ostringstream() << file.rdbuf()).str();
}

/// Every file under the folder with its bytes: what a start that may touch nothing must leave as it is.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    files[entry.path().lexically_relative(folder).generic_string()] = entry.is_regular_file() ? Bytes(entry) : "/";
  }
  return files;
}

long Count(const std::vector<std::string>& lines, std::string_view part) {
  return std::ranges::count_if(lines, [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

/// The log's own lines that end so, and not the reports that quote them.
long CountEnding(const std::vector<std::string>& lines, std::string_view end) {
  return std::ranges::count_if(lines, [&](const std::string& line) { return line.ends_with(end); });
}

using Wallet = std::pair<int, int>;

class WritesThatFailTest : public Drive::GameTest {
protected:
  fs::path Data() const { return options.dataFolder; }
  fs::path Outside() const { return outside_.GetPath(); }

  /// Diamonds and tickets.
  static Wallet Held() {
    return {ItemManager::Instance().GetItemCount(Item::Diamond), ItemManager::Instance().GetItemCount(Item::Ticket)};
  }

  /// In the hall's settings, which save the switch at once.
  void SwitchMusic() {
    const std::string_view button = CommonData().isOpenMusic ? "musicBtn/open" : "musicBtn";
    Run(fmt::format("tap HallView setBtn\nwait 0.5\ntap SettingView {}\nwait 0.5\ntap SettingView closeBtn\nwait 1",
                    button));
  }

  /// A player who has played once, back in the hall; the game is then closed.
  void PlayOnceAndClose() {
    Run("hall");
    Game().Quit();
  }

  /// The next start, which must fail with a message holding `part`.
  void ExpectTheStartToStop(std::string_view part) {
    try {
      Run("restart");
      ADD_FAILURE() << "the game started";
    } catch (const Error& error) {
      EXPECT_THAT(error.what(), HasSubstr(part));
    }
  }

  /// A journal that a kill left whole, which turns the music off and keeps the items as they are.
  void LeaveAJournal() {
    std::string common = Bytes(Data() / "common");
    const std::string on = R"("isOpenMusic":true)";
    ASSERT_THAT(common, HasSubstr(on));
    common.replace(common.find(on), on.size(), R"("isOpenMusic":false)");
    const std::string item = Bytes(Data() / "item");
    std::ofstream(Data() / Files::kJournalName, std::ios::binary)
        << Files::Journal::Encode(Data(), {{Data() / "common", common}, {Data() / "item", item}});
  }

private:
  Files::TemporaryFolder outside_;
};

/// The data folder on a small disk of its own, which the test fills and frees. It needs the right to mount.
class FullDiskTest : public WritesThatFailTest {
protected:
  void SetUp() override {
    options.dataFolder /= "disk";
    fs::create_directory(Data());
    if (mount("tmpfs", Data().c_str(), "tmpfs", 0, "size=2m,nr_inodes=400") != 0) {
      GTEST_SKIP() << "cannot mount a tmpfs here";
    }
    isMounted_ = true;
  }

  void TearDown() override {
    WritesThatFailTest::TearDown();
    if (isMounted_) umount2(Data().c_str(), MNT_DETACH);
  }

  /// Every block and every file name: room that a save frees by replacing a larger file takes no new draft.
  void Fill() {
    std::ofstream blocks(Filler(), std::ios::binary);
    const std::string block(4096, 'x');
    while (blocks.write(block.data(), block.size())) blocks.flush();
    while (std::ofstream(Filler())) {
    }
  }

  void Free() {
    for (; fillers_ > 0; --fillers_) fs::remove(Data() / fmt::format("filler{}", fillers_));
  }

private:
  fs::path Filler() { return Data() / fmt::format("filler{}", ++fillers_); }

  bool isMounted_ = false;
  int fillers_ = 0;
};

TEST_F(FullDiskTest, AWinOnAFullDiskIsSavedOnceThereIsRoomAndThePlayerIsToldOnce) {
  Run("hall");
  LogCapture log;
  Fill();
  SwitchMusic();
  Run(fmt::format("expect ShowTipView/tipText \"{}\"", TextEnum::Tips_CannotSave_Text));
  Run(kWinLevel2);
  const Wallet won = Held();
  const int reached = EliminateManager::Instance().LastLevel();
  // Tried again and again while the disk is full, the saves are told of once.
  SwitchMusic();
  EXPECT_EQ(CountEnding(log.Take(), kStalled), 1);
  Free();
  Wait(60);
  Run("restart\nhall");
  EXPECT_EQ(Held(), won);
  EXPECT_EQ(EliminateManager::Instance().LastLevel(), reached);
  EXPECT_GE(reached, 2);
  // A later failure is a new run of them, told of again.
  Fill();
  SwitchMusic();
  EXPECT_EQ(CountEnding(log.Take(), kStalled), 1);
}

TEST_F(FullDiskTest, AQuitThatStillCannotSaveSaysSoInTheLog) {
  Run("hall");
  Fill();
  Run(kWinLevel2);
  LogCapture log;
  Run("restart");
  // The win's files, which the quit itself does not save, are tried once more and failed again.
  const std::vector<std::string> lines = log.Take();
  EXPECT_EQ(Count(lines, "WriteAllText fail name = item"), 1);
  EXPECT_EQ(Count(lines, "WriteAllText fail name = eliminate"), 1);
  EXPECT_GE(Count(lines, "No space left on device"), 2);
}

TEST_F(WritesThatFailTest, AQuitThatStillCannotSaveWritesSoInTheLogFile) {
  Run("hall");
  fs::remove(Data() / "common");
  fs::create_directory(Data() / "common");
  SwitchMusic();
  Game().Quit();
  // The tracking record is saved by the quit alone: the journal keeps it along with the file that cannot land.
  const std::string log = Bytes(Data() / "log.txt");
  EXPECT_THAT(log, HasSubstr("common: Is a directory; the journal keeps the writes until they can land"));
  EXPECT_THAT(log, HasSubstr("WriteAllText name = dataTrack"));
  EXPECT_THAT(log, Not(HasSubstr("WriteAllText fail")));
}

TEST_F(WritesThatFailTest, ASaveFileTurnedIntoAFolderCostsNoOtherSaveAndLandsOnceTheFolderGoes) {
  Run("hall");
  const fs::path common = Data() / "common";
  fs::remove(common);
  fs::create_directory(common);
  SwitchMusic();
  Run(fmt::format("expect ShowTipView/tipText \"{}\"", TextEnum::Tips_CannotSaveFolder_Text));
  Run(kWinLevel2);
  const Wallet won = Held();
  const int reached = EliminateManager::Instance().LastLevel();
  ASSERT_GE(reached, 2);
  Game().Quit();
  ExpectTheStartToStop(fmt::format("{} is a folder where a save file belongs. Remove that folder", common.string()));
  fs::remove(common);
  Run("restart\nhall");
  EXPECT_EQ(Held(), won);
  EXPECT_EQ(EliminateManager::Instance().LastLevel(), reached);
  EXPECT_FALSE(fs::exists(Data() / Files::kJournalName));
}

TEST_F(WritesThatFailTest, AStartWithAFolderInASaveFilesPlaceStopsBeforeReadingAnything) {
  PlayOnceAndClose();
  for (const std::string name : {"item", "allbook/book_1001"}) {
    SCOPED_TRACE(name);
    const fs::path file = Data() / name;
    const std::string bytes = Bytes(file);
    fs::remove(file);
    fs::create_directory(file);
    const auto before = Snapshot(Data());
    ExpectTheStartToStop(fmt::format("{} is a folder where a save file belongs. Remove that folder", file.string()));
    EXPECT_EQ(Snapshot(Data()), before);
    fs::remove(file);
    std::ofstream(file, std::ios::binary) << bytes;
  }
  Run("restart\nhall");
}

TEST_F(WritesThatFailTest, AJournalNamingAFolderThatWasRemovedMakesItAgain) {
  PlayOnceAndClose();
  const fs::path book = Data() / "allbook" / "book_1001";
  const std::string bytes = Bytes(book);
  std::ofstream(Data() / Files::kJournalName, std::ios::binary)
      << Files::Journal::Encode(Data(), {{book, bytes}, {Data() / "item", Bytes(Data() / "item")}});
  fs::remove_all(Data() / "allbook");
  Run("restart\nhall");
  EXPECT_EQ(Bytes(book), bytes);
  EXPECT_FALSE(fs::exists(Data() / Files::kJournalName));
}

TEST_F(WritesThatFailTest, DataClearedWhileTheSavesWaitStaysClearedOnceTheyLand) {
  Run("hall");
  const Wallet firstRun = Held();
  const int firstLevel = EliminateManager::Instance().LastLevel();
  Run(kWinLevel2);
  ASSERT_GT(EliminateManager::Instance().LastLevel(), firstLevel);
  Game().Quit();
  // The copies that the next start makes wait behind a folder where one of them belongs.
  const fs::path inTheWay = Data() / "backup" / "dataTrack";
  fs::remove(inTheWay);
  fs::create_directory(inTheWay);
  Run("restart\nhall");
  DataManager::Instance().ClearData(true);
  Step(2);
  EXPECT_EQ(Held(), firstRun);
  EXPECT_EQ(EliminateManager::Instance().LastLevel(), firstLevel);
  fs::remove(inTheWay);
  Wait(3);
  // Neither the files nor their copies bring the cleared progress back.
  Run("restart\nhall");
  EXPECT_EQ(Held(), firstRun);
  EXPECT_EQ(EliminateManager::Instance().LastLevel(), firstLevel);
}

TEST_F(FullDiskTest, AStartWithNoRoomToFinishTheLastSavesStopsUntilThereIsRoom) {
  PlayOnceAndClose();
  LeaveAJournal();
  Fill();
  const auto before = Snapshot(Data());
  ExpectTheStartToStop("Free some room on the disk, then start the game again");
  EXPECT_EQ(Snapshot(Data()), before);
  Free();
  Run("restart");
  EXPECT_FALSE(fs::exists(Data() / Files::kJournalName));
  EXPECT_THAT(Bytes(Data() / "common"), HasSubstr(R"("isOpenMusic":false)"));
}

TEST_F(WritesThatFailTest, AStartWithAFolderWhereASaveBelongsStopsUntilItIsRemoved) {
  PlayOnceAndClose();
  LeaveAJournal();
  fs::remove(Data() / "common");
  fs::create_directory(Data() / "common");
  const auto before = Snapshot(Data());
  ExpectTheStartToStop(
      fmt::format("{} is a folder where a save file belongs. Remove that folder", (Data() / "common").string()));
  EXPECT_EQ(Snapshot(Data()), before);
  // Nothing applies the journal later under a running game either: no game ran.
  fs::remove(Data() / "common");
  Run("restart");
  Wait(1);
  EXPECT_FALSE(fs::exists(Data() / Files::kJournalName));
  EXPECT_THAT(Bytes(Data() / "common"), HasSubstr(R"("isOpenMusic":false)"));
  // Like every other line of the start, the journal's goes to the log file.
  EXPECT_THAT(Bytes(Data() / "log.txt"), HasSubstr("finished the writes of common, item"));
}

TEST_F(WritesThatFailTest, ALinkPlantedAtADraftsNameIsNotWrittenThrough) {
  PlayOnceAndClose();
  const fs::path outside = Outside() / "file";
  std::ofstream(outside) << "keep";
  fs::create_symlink(outside, Data() / "common.tmp");
  Run("restart\nhall");
  SwitchMusic();
  EXPECT_EQ(Bytes(outside), "keep");
  EXPECT_FALSE(fs::is_symlink(Data() / "common"));
  EXPECT_THAT(Bytes(Data() / "common"), HasSubstr(R"("isOpenMusic":false)"));
}

TEST_F(WritesThatFailTest, AJournalThatLeadsOutThroughALinkIsDropped) {
  PlayOnceAndClose();
  const fs::path outside = Outside();
  fs::create_directory_symlink(outside, Data() / "sub");
  std::ofstream(Data() / Files::kJournalName, std::ios::binary)
      << Files::Journal::Encode(Data(), {{Data() / "sub" / "x", "!"}});
  LogCapture log;
  Run("restart");
  EXPECT_FALSE(fs::exists(outside / "x"));
  EXPECT_FALSE(fs::exists(Data() / Files::kJournalName));
  EXPECT_EQ(Count(log.Take(), "names a place outside its folder"), 1);
}

TEST_F(FullDiskTest, AStartOnAReadOnlyFolderWithAJournalSaysTheFolderCannotBeWritten) {
  PlayOnceAndClose();
  LeaveAJournal();
  // A draft that a kill left, which the read-only folder keeps.
  std::ofstream(Data() / "common.tmp") << "{";
  ASSERT_EQ(mount(nullptr, Data().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
  ExpectTheStartToStop("Read-only file system. The data folder cannot be written");
  mount(nullptr, Data().c_str(), nullptr, MS_REMOUNT, nullptr);
}

/// Where the copies cannot be written: a plain file in the place of their folder, or a full disk of its own.
class CopiesOutOfReachTest : public WritesThatFailTest, public testing::WithParamInterface<bool> {
protected:
  fs::path Copies() const { return Data() / "backup"; }

  void PutOutOfReach() {
    if (!GetParam()) {
      fs::remove_all(Copies());
      std::ofstream(Copies()) << "";
      return;
    }
    if (mount("tmpfs", Copies().c_str(), "tmpfs", 0, "size=16k,nr_inodes=4") != 0) {
      GTEST_SKIP() << "cannot mount a tmpfs here";
    }
    isMounted_ = true;
    std::ofstream blocks(Copies() / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (blocks.write(block.data(), block.size())) blocks.flush();
    for (int i = 0; std::ofstream(Copies() / fmt::format("filler{}", i)); ++i) {
    }
  }

  void TearDown() override {
    WritesThatFailTest::TearDown();
    if (isMounted_) umount2(Copies().c_str(), MNT_DETACH);
  }

  bool isMounted_ = false;
};

TEST_P(CopiesOutOfReachTest, HoldNoSaveBack) {
  PlayOnceAndClose();
  PutOutOfReach();
  if (IsSkipped()) return;
  LogCapture log;
  Run("restart\nhall");
  Run(kWinLevel2);
  const Wallet won = Held();
  const int reached = EliminateManager::Instance().LastLevel();
  ASSERT_GE(reached, 2);
  Run("restart\nhall");
  EXPECT_EQ(Held(), won);
  EXPECT_EQ(EliminateManager::Instance().LastLevel(), reached);
  EXPECT_GE(Count(log.Take(), "copies are left as they were"), 1);
}

TEST_P(CopiesOutOfReachTest, AClearOfTheDataStaysClearedAndStartsAgainWhereNoCopyCanBeRead) {
  PlayOnceAndClose();
  Run("restart\nhall");
  const Wallet firstRun = Held();
  Run(kWinLevel2);
  ASSERT_NE(Held(), firstRun);
  PutOutOfReach();
  if (IsSkipped()) return;
  DataManager::Instance().ClearData(true);
  Step(2);
  Game().Quit();
  // A full disk of their own may still hold the player in the copies: the clear waits in the journal until there is
  // room. A plain file in their place holds no copy that could bring it back.
  if (GetParam()) {
    ExpectTheStartToStop("Free some room on the disk");
    umount2(Copies().c_str(), MNT_DETACH);
    isMounted_ = false;
  }
  Run("restart\nhall");
  EXPECT_EQ(Held(), firstRun);
}

INSTANTIATE_TEST_SUITE_P(Places, CopiesOutOfReachTest, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
  return info.param ? "AFullDiskOfTheirOwn" : "APlainFile";
});

}  // namespace
}  // namespace Zorvik

/*
 * Checks file access at two levels: direct calls that act at once, and WriteSoon, which queues
 * writes in groups that land together and are reported later through a callback. A frame or
 * EndWriteGroup closes a group, FinishWrites waits until the queue is done, and World::Step
 * delivers reports. Failures are provoked with FailStep or by putting a folder where a file
 * belongs. Hooks and switches are static, so a test that sets a listener or turns flushing off
 * undoes it.
 */
#include "engine/platform/Files.h"

#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "engine/platform/FileQueue.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/World.h"
#include "support/engine/LogCapture.h"

namespace Engine {
namespace {

// Gives each test a data folder of its own. The member is constructed before the constructor's
// body runs, so the folder exists when its path is handed over.
class FilesTest : public testing::Test {
protected:
  FilesTest() { Files::SetDataFolder(folder_.GetPath()); }

private:
  Files::TemporaryFolder folder_;
};

TEST_F(FilesTest, AFailureAtAnyStepOfAWriteLeavesTheOldFileAndNothingElse) {
  Files::Write("save", "old");
  int step = 1;
  // FailStep(n) makes the n-th step of the write fail. The loop tries n = 1, 2 and so on until the
  // write has fewer steps than n and succeeds.
  for (;; ++step) {
    Files::FailStep(step);
    try {
      Files::Write("save", "new");
      break;
    } catch (const Error& error) {
      EXPECT_THAT(error.what(), testing::HasSubstr("save"));
    }
    EXPECT_EQ(Files::Read("save"), "old");
    // One entry means that no half-written draft stays beside the old file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Files::DataFolder()), {}), 1);
  }
  EXPECT_GT(step, 4);
  // The failure is still waiting, so the last write succeeded because it had run out of steps, not
  // because an error was swallowed. It has to be cleared before the next file call meets it.
  EXPECT_TRUE(Files::IsFailurePending());
  Files::FailStep(0);
  EXPECT_EQ(Files::Read("save"), "new");
}

TEST_F(FilesTest, AbsentEmptyAndUnreadableDiffer) {
  Files::Write("empty", "");
  Files::CreateFolder("folder");
  EXPECT_EQ(Files::Read("absent"), std::nullopt);
  EXPECT_EQ(Files::Read("empty"), "");
  EXPECT_THROW(Files::Read("folder"), Error);
  EXPECT_THROW(Files::Write("folder", "x"), Error);
}

TEST_F(FilesTest, AppendsCopiesAndRemoves) {
  // Zero bytes show that contents are taken by their length and do not end at the first NUL.
  const std::string large(100'000, '\0');
  Files::Append("log", large);
  Files::Append("log", "end");
  Files::Copy("log", "copy");
  Files::Remove("log");
  // Removing an absent file is no error.
  Files::Remove("log");
  EXPECT_FALSE(Files::Exists("log"));
  EXPECT_EQ(Files::Read("copy"), large + "end");
}

class WriteSoonTest : public FilesTest {
protected:
  /// A `done` that notes "file:bytes", or "file failed: why".
  Files::Done Noting(std::string name) {
    // The callback holds the fixture's this, so it must have run or been dropped before the test
    // ends.
    return [this, name](std::string_view bytes, const Error* failure) {
      ended_.push_back(failure ? fmt::format("{} failed: {}", name, failure->what())
                               : fmt::format("{}:{}", name, bytes));
    };
  }
  // Asks the file system directly, because Files::Exists also counts a write that is still
  // waiting.
  static bool OnDisk(const Files::Path& name) { return std::filesystem::exists(Files::DataFolder() / name); }

  std::vector<std::string> ended_;
};

TEST_F(WriteSoonTest, AGroupLandsAsOneWithTheNewestBytesOfEachFile) {
  Files::HoldWrites(true);
  Files::WriteSoon("a", "1", Noting("a"));
  Files::WriteSoon("b", "x", Noting("b"));
  Files::WriteSoon("a", "2", Noting("a"));
  Files::WriteSoon("a", "3", Noting("a"));
  EXPECT_FALSE(OnDisk("a"));
  Files::FinishWrites();
  // The callbacks for "1" and "2" are not run: a newer write to the same file in the group
  // replaces the bytes and the callback together.
  EXPECT_THAT(ended_, testing::ElementsAre("a:3", "b:x"));
  EXPECT_EQ(Files::Read("a"), "3");
  EXPECT_EQ(Files::Read("b"), "x");
  EXPECT_FALSE(OnDisk(Files::kJournalName));

  // Written but not yet reported, a write is reported at the end of the frame.
  ended_.clear();
  Files::WriteSoon("a", "4", Noting("a"));
  EXPECT_EQ(Files::Read("a"), "4");
  EXPECT_TRUE(ended_.empty());
  World::Step(0);
  EXPECT_THAT(ended_, testing::ElementsAre("a:4"));
}

TEST_F(WriteSoonTest, AFrameEndsAGroupAndGroupsThatHaveNotBegunLandAsOne) {
  std::vector<Files::LandedGroup> landed;
  Files::ListenToWrites([&](const Files::LandedGroup& group) { landed.push_back(group); });
  Files::WriteSoon("a", "1");
  Files::WriteSoon("b", "1");
  World::Step(0);
  // Lands the first group by itself, so that it cannot merge with the held ones below.
  Files::FinishWrites();
  Files::HoldWrites(true);
  Files::WriteSoon("a", "2");
  Files::EndWriteGroup();
  Files::WriteSoon("b", "2");
  Files::WriteSoon("c", "2");
  World::Step(0);
  Files::WriteSoon("c", "3");
  // Three groups are waiting by now: a:2, then b:2 with c:2, then c:3. They land as one, where c
  // has just its newest bytes.
  Files::FinishWrites();
  // The listener refers to a local of this test, so it is taken off before that goes.
  Files::ListenToWrites({});
  const auto files = [](const Files::LandedGroup& group) {
    std::vector<std::string> names;
    for (const auto& [path, bytes] : group.files) names.push_back(path.filename().string() + ":" + bytes);
    return names;
  };
  ASSERT_EQ(landed.size(), 2);
  EXPECT_THAT(files(landed[0]), testing::ElementsAre("a:1", "b:1"));
  EXPECT_THAT(files(landed[1]), testing::ElementsAre("a:2", "b:2", "c:3"));
  EXPECT_FALSE(landed[1].journal.empty());
}

TEST_F(WriteSoonTest, EveryOtherCallOnAFileWaitsForItsWrites) {
  // The comma operator makes the call under test run first and the reading of its result after it.
  // Writes are held in every round, so "soon" can be seen only if the call itself makes the queue
  // land.
  for (const auto& [call, expected] : std::vector<std::pair<std::function<std::string()>, std::string>>{
           {[] { return Files::Read("a").value_or("absent"); }, "soon"},
           {[] { return std::to_string(Files::Exists("a")); }, "1"},
           {[] { return Files::Write("a", "now"), *Files::Read("a"); }, "now"},
           {[] { return Files::Copy("a", "c"), *Files::Read("c"); }, "soon"},
           {[] { return Files::Remove("a"), std::to_string(Files::Exists("a")); }, "0"},
       }) {
    Files::Remove("a");
    Files::HoldWrites(true);
    Files::WriteSoon("a", "soon");
    EXPECT_EQ(call(), expected);
    Files::FinishWrites();
    EXPECT_FALSE(std::filesystem::exists(Files::DataFolder() / "a.tmp"));
  }
}

TEST_F(WriteSoonTest, AFailedWriteIsReportedAndLeavesTheOldFile) {
  LogCapture log;
  Files::Write("save", "old");
  Files::Write("file", "");
  // Where not even a journal can be written, a write fails.
  Files::CreateFolder(Files::kJournalName);
  // With the journal's name taken by a folder and the first step failing, the group has no way
  // left to land.
  Files::FailStep(1);
  Files::WriteSoon("save", "newer", Noting("save"));
  Files::FinishWrites();
  // "file" is a regular file, so no folder can be made there. This write has no callback, so its
  // failure goes to the log, while that of "save" goes to its callback alone.
  Files::WriteSoon("file/save", "x");
  Files::FinishWrites();
  EXPECT_THAT(ended_, testing::ElementsAre(testing::StartsWith("save failed: Cannot open ")));
  EXPECT_THAT(log.Take(), testing::ElementsAre(
                              testing::AllOf(testing::HasSubstr("file/save"), testing::HasSubstr("Not a directory"))));
  EXPECT_EQ(Files::Read("save"), "old");
  // The three are save, file and the folder in the journal's place; no draft is left.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Files::DataFolder()), {}), 3);
  // A folder of the data folder's own that has gone is made again.
  std::filesystem::remove(Files::DataFolder() / Files::kJournalName);
  Files::WriteSoon("missing/save", "x");
  Files::FinishWrites();
  EXPECT_TRUE(OnDisk("missing/save"));
}

TEST_F(WriteSoonTest, AGroupThatFailsWaitsFirstAndLandsWithThoseBehindItOnceItCan) {
  LogCapture log;
  std::vector<std::string> stalls;
  Files::OnWritesStalled([&](const Error& failure) { stalls.emplace_back(failure.what()); });
  // A folder where the file belongs, with no room for a journal either, fails every try until it is removed.
  Files::CreateFolder("a");
  Files::CreateFolder(Files::kJournalName);
  Files::WriteSoon("a", "1", Noting("a"));
  Files::EndWriteGroup();
  Files::WriteSoon("b", "1", Noting("b"));
  Files::EndWriteGroup();
  for (int frame = 0; frame < 3; ++frame) {
    // Each call on the file asks for a try at once; the group behind never lands before the one that fails.
    EXPECT_TRUE(Files::Exists("b"));
    EXPECT_FALSE(OnDisk("b"));
    World::Step(0);
  }
  Files::WriteSoon("b", "2", Noting("b"));
  World::Step(0);
  EXPECT_TRUE(ended_.empty());
  // One call for a whole run of failed tries, however many there were.
  EXPECT_EQ(stalls.size(), 1);

  std::filesystem::remove(Files::DataFolder() / "a");
  std::filesystem::remove(Files::DataFolder() / Files::kJournalName);
  const auto patience = std::chrono::steady_clock::now() + 4 * Files::FileQueue::kRetryPace;
  // Waits for the queue's own retry, at most four paces. The disk is polled directly, since a call
  // such as Files::Exists would itself ask for a try and hide a retry that never came.
  while (!OnDisk("b") && std::chrono::steady_clock::now() < patience) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(Files::Read("a"), "1");
  EXPECT_EQ(Files::Read("b"), "2");
  World::Step(0);
  // "b" reports once, with the newer bytes: its first write was replaced while it waited.
  EXPECT_THAT(ended_, testing::ElementsAre("a:1", "b:2"));

  // After a landing, a new failure is a new run of them.
  Files::CreateFolder("c");
  Files::WriteSoon("c", "1");
  World::Step(0);
  EXPECT_EQ(Files::Exists("c"), true);
  World::Step(0);
  // What kept the first group from landing was its journal; the folder at "c" only keeps its file out.
  EXPECT_THAT(stalls, testing::ElementsAre(testing::HasSubstr(Files::kJournalName), testing::HasSubstr("/c")));
  Files::OnWritesStalled({});
  // Returns although "c" still cannot land; the write is given up, and having no callback it is
  // logged.
  Files::FinishWrites();
  EXPECT_THAT(log.Take(),
              testing::Contains(testing::AllOf(testing::HasSubstr("/c"), testing::HasSubstr("Is a directory"))));
}

TEST_F(WriteSoonTest, AFileWhoseWritesWaitIsReadAsTheyLeaveItAndIsNotTouchedBesideThem) {
  Files::Write("b", "old");
  // The group holds "b" behind a folder where "a" belongs, with no room for a journal: every try fails until the
  // folders go.
  Files::CreateFolder("a");
  Files::CreateFolder(Files::kJournalName);
  Files::WriteSoon("a", "1");
  Files::WriteSoon("b", "waiting");
  // A waiting write of no bytes still makes the file exist, unlike an absent one.
  Files::WriteSoon("new", "");
  World::Step(0);
  EXPECT_EQ(Files::Read("b"), "waiting");
  EXPECT_TRUE(Files::Exists("new"));
  EXPECT_FALSE(OnDisk("new"));
  EXPECT_EQ(Files::Read("c"), std::nullopt);
  // The copy takes the waiting bytes, not the "old" on disk, and "c" has no waiting writes that
  // would bar it.
  Files::Copy("b", "c");
  EXPECT_EQ(Files::Read("c"), "waiting");
  for (const auto& call :
       std::vector<std::function<void()>>{[] { Files::Write("b", "direct"); }, [] { Files::Remove("b"); }}) {
    // Both are refused, since the waiting write would land later and undo them.
    EXPECT_THROW(call(), Error);
  }
  std::filesystem::remove(Files::DataFolder() / "a");
  std::filesystem::remove(Files::DataFolder() / Files::kJournalName);
  Files::FinishWrites();
  EXPECT_EQ(Files::Read("b"), "waiting");
  // Once landed, the file is the caller's again.
  Files::Remove("b");
  EXPECT_FALSE(Files::Exists("b"));
  World::Step(0);
}

TEST_F(WriteSoonTest, TheEndOfARunFinishesTheWrites) {
  Files::HoldWrites(true);
  Files::WriteSoon("a", "last", Noting("a"));
  // A frame closes the group, but while writes are held it neither lands nor reports; ShutDown
  // does both.
  World::Step(0);
  EXPECT_TRUE(ended_.empty());
  World::ShutDown();
  EXPECT_THAT(ended_, testing::ElementsAre("a:last"));
  EXPECT_TRUE(OnDisk("a"));
}

TEST_F(WriteSoonTest, WithoutFlushingAGroupLandsAtItsEnd) {
  Files::SetFlushing(false);
  Files::HoldWrites(true);
  Files::WriteSoon("a", "now", Noting("a"));
  Files::WriteSoon("b", "now", Noting("b"));
  EXPECT_FALSE(OnDisk("a"));
  // With flushing off, closing the group lands it and runs the callbacks within this call, even
  // though writes are held and no frame has passed.
  Files::EndWriteGroup();
  Files::SetFlushing(true);
  EXPECT_THAT(ended_, testing::ElementsAre("a:now", "b:now"));
  EXPECT_TRUE(OnDisk("b"));
}

TEST_F(FilesTest, PreferencesOutliveABrokenFileUntilTheyAreDeleted) {
  Files::Write("preferences.json", "{broken");
  // The file on disk does not parse, yet values set now are read back whole, with the newline and
  // the letter beyond ASCII. After DeleteAll a name gives an empty text.
  Preferences::Set("name", "Zoë\n");
  Preferences::Set("other", "1");
  EXPECT_EQ(Preferences::Get("name"), "Zoë\n");
  Preferences::DeleteAll();
  EXPECT_EQ(Preferences::Get("name"), "");
}

}  // namespace
}  // namespace Engine

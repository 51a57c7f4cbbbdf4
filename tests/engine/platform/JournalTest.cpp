// A group of writes lands whole through the journal: whichever step fails, and whatever a kill leaves of the journal.
#include "engine/platform/Journal.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <gmock/gmock.h>

#include "engine/base/Crypto.h"
#include "engine/platform/Files.h"
#include "support/engine/LogCapture.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

/// Each file's bytes, or nothing for an absent one.
using Folder = std::map<std::string, std::optional<std::string>>;

// The four files cover a changed one, one in a subfolder that also grows, one that does not exist
// yet, and one whose bytes stay the same.
const Folder kOld{{"a", "old a"}, {"sub/b", "old b"}, {"c", std::nullopt}, {"same", "same"}};
const Folder kNew{{"a", "new a"}, {"sub/b", "new bb"}, {"c", "new c"}, {"same", "same"}};

// Sets up a data folder of its own for each test. The helpers go to the disk directly and not
// through Files, so that they neither wait for queued writes nor use up a step of a planned
// failure.
class JournalTest : public testing::Test {
protected:
  JournalTest() { Files::SetDataFolder(folder_.GetPath()); }

  static fs::path Data() { return Files::DataFolder(); }

  static void Put(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  }

  // Files that are not named stay as they are, so a second call can lay a few changes over a full
  // set.
  static void LayOut(const Folder& folder) {
    for (const auto& [name, bytes] : folder) {
      fs::remove(Data() / name);
      if (bytes) Put(Data() / name, *bytes);
    }
  }

  static Folder Held() {
    Folder held;
    for (const auto& [name, bytes] : kOld) {
      std::ifstream file(Data() / name, std::ios::binary);
      // A file that does not open counts as absent, which keeps it apart from an empty one.
      held[name] = file ? std::optional((std::ostringstream() << file.rdbuf()).str()) : std::nullopt;
    }
    return held;
  }

  /// Whatever is there besides the files themselves: drafts, a journal.
  static std::vector<std::string> Leftovers() {
    std::vector<std::string> leftovers;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Data())) {
      const std::string name = entry.path().lexically_relative(Data()).generic_string();
      // Folders are passed over, since "sub" may rightly remain.
      if (entry.is_regular_file() && !kOld.contains(name)) leftovers.push_back(name);
    }
    return leftovers;
  }

private:
  Files::TemporaryFolder folder_;
};

TEST_F(JournalTest, AGroupLandsWholeWhicheverStepFails) {
  int step = 1;
  for (;; ++step) {
    SCOPED_TRACE(testing::Message() << "step " << step);
    LayOut(kOld);
    int failures = 0;
    // Armed before the first write is queued, so that no step can slip by uncounted.
    Files::FailStep(step);
    for (const auto& [name, bytes] : kNew) {
      // The callback counts into a local of this round; FinishWrites below has to run it before
      // the round ends.
      Files::WriteSoon(name, *bytes, [&](std::string_view, const Error* failure) { failures += failure != nullptr; });
    }
    Files::FinishWrites();
    // Asked before FailStep(0) clears it. A failure still pending means the group had fewer steps
    // than this one, so the round ran undisturbed and is the last.
    const bool isPending = Files::IsFailurePending();
    Files::FailStep(0);
    // A failure before the journal is whole leaves the group undone; after it, the journal finishes the group.
    EXPECT_EQ(Held(), failures ? kOld : kNew);
    // Either no file reports a failure or all four do; a count between them would mean that the
    // group was split.
    EXPECT_THAT(failures, testing::AnyOf(0, static_cast<int>(kNew.size())));
    EXPECT_THAT(Leftovers(), testing::IsEmpty());
    if (isPending) break;
  }
  EXPECT_GT(step, 15);
}

/// What a kill left of a journal, and what a start makes of it.
struct KilledJournal {
  const char* name;
  // Turns the whole journal into what the kill left. It is a function and not a ready text because
  // the journal holds paths that are known only once the test has its data folder.
  std::string (*left)(const std::string& whole);
  /// Files that the group had replaced before the kill.
  Folder replaced;
  bool isApplied;
  // A part of the one log line that the start is expected to write.
  const char* log;
};

// GoogleTest finds this by its name and uses it to print the parameter, instead of dumping the
// bytes of the struct.
void PrintTo(const KilledJournal& journal, std::ostream* out) {
  *out << journal.name;
}

class KilledJournalTest : public JournalTest, public testing::WithParamInterface<KilledJournal> {};

TEST_P(KilledJournalTest, IsAppliedWhenWholeAndDroppedWhenTorn) {
  const KilledJournal& killed = GetParam();
  LayOut(kOld);
  // Lays the files replaced before the kill over the old ones, which gives the mixture a kill may
  // leave.
  LayOut(killed.replaced);
  std::vector<std::string> bytes;
  std::vector<Files::Journal::Entry> entries;
  for (const auto& [name, content] : kNew) entries.push_back({Data() / name, *content});
  Put(Data() / Files::kJournalName, killed.left(Files::Journal::Encode(Data(), entries)));
  LogCapture log;
  // Setting the data folder is what a start does: it looks for a journal there and applies or
  // drops it.
  Files::SetDataFolder(Data());
  EXPECT_EQ(
      Held(), killed.isApplied ? kNew : [&] {
        Folder mixed = kOld;
        for (const auto& [name, content] : killed.replaced) mixed[name] = content;
        return mixed;
      }());
  EXPECT_THAT(Leftovers(), testing::IsEmpty());
  EXPECT_THAT(log.Take(), testing::ElementsAre(testing::HasSubstr(killed.log)));
  // The two journals that name a file beside the data folder must not have created it.
  EXPECT_FALSE(fs::exists(Data().parent_path() / "escape"));
}

std::string Whole(const std::string& journal) {
  return journal;
}

/// Whole, but for the one file it names, beside the data folder.
std::string Naming(const std::string& name) {
  // One entry with the lengths of its name and bytes, then the name and the single byte "!". For
  // "../escape" the lengths are 9 and 1. The checksum matches the body, so a refusal can come from
  // the name alone.
  const std::string body = fmt::format("zorvik journal 1\n1\n{} 1\n{}!\n", name.size(), name);
  return body + Crc32Hex(body) + "\n";
}

// In the second row "a" and "c" are already new, and the log still lists them: a whole journal is
// applied from its start, whatever had landed before. The torn ones are cut short, altered or
// empty, or name a place outside the folder. Test names allow no spaces or punctuation, hence the
// joined words.
INSTANTIATE_TEST_SUITE_P(
    Journals, KilledJournalTest,
    testing::Values(
        KilledJournal{"Whole", Whole, {}, true, "finished the writes of a, c, same, sub/b"},
        KilledJournal{"WholeWithHalfTheFilesReplaced", Whole, {{"a", "new a"}, {"c", "new c"}}, true, "a, c, same"},
        KilledJournal{"CutShort",
                      [](const std::string& journal) { return journal.substr(0, journal.size() - 7); },
                      {},
                      false,
                      "is torn"},
        KilledJournal{"WithAByteChanged",
                      [](const std::string& journal) { return std::string(journal).replace(40, 1, "?"); },
                      {},
                      false,
                      "is torn"},
        KilledJournal{"Empty", [](const std::string&) { return std::string(); }, {}, false, "is torn"},
        KilledJournal{
            "NamingAFileAboveTheFolder", [](const std::string&) { return Naming("../escape"); }, {}, false, "is torn"},
        KilledJournal{
            "NamingAFileByItsFullPath",
            [](const std::string&) { return Naming((Files::DataFolder().parent_path() / "escape").string()); },
            {},
            false,
            "is torn"}),
    [](const testing::TestParamInfo<KilledJournal>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Engine

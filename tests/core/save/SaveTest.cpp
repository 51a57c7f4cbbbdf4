#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <tuple>

#include "core/app/SceneLoader.h"
#include "core/save/CommonServerData.h"
#include "core/save/DataManager.h"
#include "core/save/SaveFiles.h"
#include "core/save/ServerDataType.h"
#include "drive/Roads.h"
#include "economy/items/ItemManager.h"
#include "economy/lives/HeartManager.h"
#include "economy/pay/PayManager.h"
#include "economy/shop/ShopManager.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "level/EliminateManager.h"
#include "progress/achievements/AchievementManager.h"
#include "progress/recorders/RecorderManager.h"
#include "story/model/StoryBook.h"
#include "story/model/StoryManager.h"
#include "support/engine/LogCapture.h"
#include "support/game/GameTest.h"
#include "ui/window/UIManager.h"

namespace Zorvik {
namespace {

constexpr std::string_view kFirstCommon =
    R"({"goodBuyMap":{},"isOpenMusic":true,"isOpenSound":true,"isOpenNotify":false,"playerName":null,)"
    R"("isHadLogin":true,"isFirstLogin":false,"isFirstToHall":true,"currentMainRoleId":0,"isClickRateUs":false,)"
    R"("currentChapterGetRewardCount":0,"payCount":0,"lastLoginTimeTicks":638397072000000000,"openShopCount":0,)"
    R"("openGarderobeCount":0,"lastPayTime":0,"isShowFingerAni":false,"latestTimeTicks":638397072000000000,"setBackTicks":0,)"
    R"("latestElapsedTicks":)";

class SaveTest : public Drive::GameTest {
protected:
  void LoadSaves() {
    Game().Until([] { return DataManager::Instance().IsLoaded(); }, "the save files", 10);
  }
  void Restart() {
    Run("restart");
    Drive::FinishLoading(Game());
  }
  static int Count(Item item) { return ItemManager::Instance().GetItemCount(item); }
};

TEST_F(SaveTest, AFirstLoadMakesEveryFileAndTheSecondGrantsNothing) {
  Game();
  Clock::Hold(options.clock);
  LoadSaves();
  for (const ServerDataType type : EnumValues<ServerDataType>())
    EXPECT_TRUE(Files::Exists(EnumName(type))) << EnumName(type);
  EXPECT_EQ(std::ssize(EnumValues<ServerDataType>()), 17);
  EXPECT_TRUE(std::filesystem::is_directory(Files::DataFolder() / "allbook"));
  // The clock is held, so its running time is that of the latest look.
  EXPECT_EQ(Files::Read("common"),
            fmt::format(R"({}{},"latestBootId":"{}"}})", kFirstCommon, Clock::Elapsed(), Clock::BootId()));
  EXPECT_EQ(Count(Item::Diamond), 25);
  EXPECT_EQ(Count(Item::Ticket), 2);
  EXPECT_EQ(HeartManager::Instance().HeartNum(), 5);

  Drive::FinishLoading(Game());
  const int diamonds = Count(Item::Diamond);
  const int tickets = Count(Item::Ticket);
  Restart();
  EXPECT_EQ(Count(Item::Diamond), diamonds);
  EXPECT_EQ(Count(Item::Ticket), tickets);
}

TEST_F(SaveTest, AReturningPlayerGetsPastBrokenAndEmptyFilesIntoTheHall) {
  Run("hall");
  constexpr std::string_view kForeign = R"({"x":1})";
  Files::Write("item", kForeign);
  Files::Write("story", "");
  Files::Write("allbook/book_1001", "");
  Restart();
  Run("until window HallView\nexpect scene HallScene");
  EXPECT_EQ(StoryManager::Instance().CurrentBookId(), 1001);
  EXPECT_EQ(Files::Read("item.bad"), kForeign);
}

TEST_F(SaveTest, ASaveThatFailsAtAnyStepLeavesTheOldRecordOrTheNew) {
  LoadSaves();
  const std::optional<std::string> old = Files::Read("common");
  const auto files = [] { return std::distance(std::filesystem::directory_iterator(Files::DataFolder()), {}); };
  const auto before = files();
  CommonData().openShopCount = 9;
  int step = 1;
  const auto onDisk = [] {
    std::ifstream file(Files::DataFolder() / "common", std::ios::binary);
    return std::optional((std::ostringstream() << file.rdbuf()).str());
  };
  for (;; ++step) {
    // The save that failed is still queued: this lands it, and puts the old record back.
    Files::Write("common", *old);
    Files::FailStep(step);
    DataManager::Instance().SaveDataByType(ServerDataType::common, true);
    Files::EndWriteGroup();
    if (Files::IsFailurePending()) break;
    // Where the file cannot be replaced at once, the journal replaces it.
    EXPECT_THAT(onDisk(), testing::AnyOf(old, testing::Optional(testing::HasSubstr(R"("openShopCount":9,)"))))
        << "step " << step;
    EXPECT_EQ(files(), before) << "step " << step;
  }
  EXPECT_GT(step, 1);
  Files::FailStep(0);
  EXPECT_THAT(Files::Read("common").value_or(""), testing::HasSubstr(R"("openShopCount":9,)"));
}

TEST_F(SaveTest, ClearedDataStaysClearedThroughTheRestart) {
  Run("hall");
  AchievementManager::Instance().AddStar(7);
  AchievementManager::Instance().SaveServerDataImmediate();
  ASSERT_NE(Files::Read("task"), "");
  DataManager::Instance().ClearData(true);
  EXPECT_EQ(Files::Read("task"), "");
  EXPECT_EQ(AchievementManager::Instance().CurStarCnt(), 0);
  EXPECT_THAT(Files::Read("achievement").value_or(""), testing::EndsWith(R"("CurStarCnt":0})"));
  EXPECT_EQ(Count(Item::Diamond), 25);
  EXPECT_THAT(Files::Read("common").value_or(""), testing::HasSubstr(R"("isHadLogin":true)"));
}

TEST_F(SaveTest, AfterTheClearingALevelWonIsStillRewardedAndCounted) {
  Run("hall");
  DataManager::Instance().ClearData(true);
  const int tickets = Count(Item::Ticket);
  Run("board 1");
  ASSERT_EQ(Run("play").Find("result")->AsString(), "won");
  EXPECT_GT(Count(Item::Ticket), tickets);
  EXPECT_EQ(RecorderManager::Instance().GetCount(RecorderType::Success_count_total), 1);
}

TEST_F(SaveTest, AReturningCommonRecordKeepsItsDefaultsAndTheShopFillsItsAbsentMap) {
  Files::Write("common", R"({"goodBuyMap":null,"isHadLogin":true,"isFirstLogin":true})");
  LoadSaves();
  EXPECT_TRUE(CommonData().isFirstToHall);
  SaveCommonData();
  EXPECT_THAT(Files::Read("common").value_or(""), testing::StartsWith(R"({"goodBuyMap":{},"isOpenMusic":false,)"));
}

TEST_F(SaveTest, OnlyTheBookSaveWritesEveryBooksFile) {
  Drive::FinishLoading(Game());
  const std::vector<int> books = StoryManager::Instance().BookIds();
  ASSERT_GE(books.size(), 2u);
  const auto bookFiles = [&] {
    int count = 0;
    for (const int id : books) count += Files::Exists(fmt::format("allbook/book_{}", id));
    return count;
  };
  std::filesystem::remove_all(Files::DataFolder() / "allbook");
  std::filesystem::create_directory(Files::DataFolder() / "allbook");
  DataManager::Instance().SaveData();
  EXPECT_EQ(bookFiles(), 0);
  DataManager::Instance().SaveDataByType(ServerDataType::book);
  EXPECT_EQ(bookFiles(), std::ssize(books));
}

TEST_F(SaveTest, NothingIsWrittenBeforeTheFilesAreRead) {
  constexpr std::string_view kReturning = R"({"isHadLogin":true,"isFirstLogin":true,"payCount":3})";
  Files::Write("common", kReturning);
  Game();
  ASSERT_FALSE(DataManager::Instance().IsLoaded());
  DataManager::Instance().SaveDataByType(ServerDataType::common, true);
  DataManager::Instance().SaveData();
  EXPECT_EQ(Files::Read("common"), kReturning);
  LoadSaves();
  EXPECT_EQ(CommonData().payCount, 3);
}

// A first launch killed after its first saves: the next one gives what had not been saved yet, and nothing again.
TEST_F(SaveTest, AFirstRunCutShortIsFinishedWithoutPayingTwice) {
  Files::Write("story", R"({"currentBookId":1001})");
  Files::Write("item", R"({"itemDic":{"1013":{"Type":1013,"RemainCount":25,"CurPrice":0,"HadPaid":false},)"
                       R"("1014":{"Type":1014,"RemainCount":2,"CurPrice":0,"HadPaid":false}}})");
  LoadSaves();
  EXPECT_EQ(Count(Item::Diamond), 25);
  EXPECT_EQ(Count(Item::Ticket), 2);
  EXPECT_EQ(HeartManager::Instance().HeartNum(), 5);
  EXPECT_TRUE(CommonData().isOpenMusic);
}

using Change = std::function<std::string(std::string)>;

Change Replacing(std::string from, std::string to) {
  return [=](std::string text) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << text;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
  };
}

/// Cut inside the number that follows `before`, which loses its last digit.
Change CutInNumberAfter(std::string before) {
  return [=](std::string text) {
    const auto at = text.find(before);
    EXPECT_NE(at, std::string::npos) << text;
    return text.substr(0, text.find_first_not_of("0123456789", at + before.size()) - 1);
  };
}

constexpr int kStarterPack = 1101;
constexpr int kCopiedDiamonds = 40;
constexpr int kCopiedTickets = 5;
constexpr int kDiamonds = 61;
constexpr int kTickets = 7;

struct DamageCase {
  std::string name;
  std::string file;
  Change change;
  bool keepsCopy;
  int diamonds;
  int tickets;
  /// The start of the log's one line about it.
  std::string mend;
};

void PrintTo(const DamageCase& damage, std::ostream* out) {
  *out << damage.name;
}

const DamageCase kDamages[] = {
    {"WrongKind", "common", Replacing(R"("isOpenMusic":true)", R"("isOpenMusic":"yes")"), true, kDiamonds, kTickets,
     "common.isOpenMusic: expected true or false"},
    {"OutOfRange", "common", Replacing(R"("payCount":1,)", R"("payCount":1e99,)"), true, kDiamonds, kTickets,
     "common.payCount"},
    {"Unreadable", "common", [](std::string) { return std::string("\x01{not json"); }, false, kDiamonds, kTickets,
     "common: "},
    {"Truncated", "common", [](std::string text) { return text.substr(0, text.size() / 2); }, true, kDiamonds, kTickets,
     "common"},
    {"WrongKindInAnEntry", "item", Replacing(R"("Type":1014)", R"("Type":"Ticket")"), true, kDiamonds, kTickets,
     "item.itemDic.1014.Type"},
    // The copy holds the field, so it is taken from there rather than left at nothing.
    {"WrongKindInTheTickets", "item",
     Replacing(R"("Type":1014,"RemainCount":7,)", R"("Type":1014,"RemainCount":"three",)"), true, kDiamonds,
     kCopiedTickets, "item.itemDic.1014.RemainCount: expected an integer, found a text; it is taken from its copy"},
    // The diamonds' entry is cut, so it and all that follows come from the copy.
    {"TruncatedInTheDiamonds", "item", CutInNumberAfter(R"("1013":{"Type":1013,"RemainCount":)"), true, kCopiedDiamonds,
     kCopiedTickets, "item.itemDic.1013.RemainCount: "},
    // Without a copy, what stood whole before the cut is kept.
    {"TruncatedWithoutACopy", "item", CutInNumberAfter(R"("1014":{"Type":1014,"RemainCount":)"), false, kDiamonds, 0,
     "item.itemDic.1014.RemainCount: "},
};

// A player who has played for a while: a launch made the copies of the files, and this run has changed the diamonds
// and tickets since.
class DamagedSaveTest : public SaveTest, public testing::WithParamInterface<DamageCase> {
protected:
  void Play() {
    Run("book 1001\nread 4\nhall");
    ItemManager::Instance().SetItemCount(static_cast<int>(Item::Diamond), kCopiedDiamonds);
    ItemManager::Instance().SetItemCount(static_cast<int>(Item::Ticket), kCopiedTickets);
    ShopManager::Instance().AddBuyCount(kStarterPack);
    CommonData().payCount = 1;
    SaveCommonData();
    Restart();
    ItemManager::Instance().SetItemCount(static_cast<int>(Item::Diamond), kDiamonds);
    ItemManager::Instance().SetItemCount(static_cast<int>(Item::Ticket), kTickets);
  }
  /// Quits, damages the file, and launches again.
  void Damage(const DamageCase& damage) {
    Game().Quit();
    Files::Write(damage.file, damage.change(Files::Read(damage.file).value()));
    if (!damage.keepsCopy) Files::Remove("backup/" + damage.file);
    Game().Launch();
    Drive::FinishLoading(Game());
  }
  static std::array<int, 3> Place() {
    const StoryModel::StoryBook& book = *StoryManager::Instance().FindBook(1001);
    return {book.currentChapter, book.currentParagraph, book.currentNodeNumber};
  }

  LogCapture log;
};

// Whatever the damage, the rest of that file and every other file still count: nothing is granted again, the book
// stays where it was, the one-time good stays bought unless nothing is left of its record, and the damaged bytes are
// kept aside.
TEST_P(DamagedSaveTest, LosesAsLittleAsCanBeKeptAndPaysNothingTwice) {
  const DamageCase& damage = GetParam();
  Play();
  const std::array<int, 3> place = Place();
  log.Take();
  Damage(damage);
  EXPECT_EQ(Count(Item::Diamond), damage.diamonds);
  EXPECT_EQ(Count(Item::Ticket), damage.tickets);
  EXPECT_EQ(Place(), place);
  EXPECT_EQ(SceneLoader::Instance().CurrentSceneType(), SceneType::HallScene);
  EXPECT_EQ(ShopManager::Instance().GetBuyCount(kStarterPack), damage.file == "common" && !damage.keepsCopy ? 0 : 1);
  EXPECT_TRUE(CommonData().isHadLogin);
  EXPECT_TRUE(Files::Exists(damage.file + ".bad"));
  const auto mends = std::ranges::count_if(log.Take(), [&](const std::string& line) {
    return line.starts_with("DataMananger LoadData exception " + damage.mend);
  });
  EXPECT_EQ(mends, 1);
}

INSTANTIATE_TEST_SUITE_P(Saves, DamagedSaveTest, testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<DamageCase>& info) { return info.param.name; });

constexpr std::string_view kBoughtLook = "1203";

/// A file that lost its record, and what it kept that the player must not lose.
struct MissingCase {
  std::string file;
  bool (*isKept)();
};

/// How the file lost it: deleted, left empty by a crash, or holding JSON that is no record. Bytes of none delete it.
struct Loss {
  std::string name;
  std::optional<std::string> bytes;
  std::string logged;
};

using LossCase = std::tuple<MissingCase, Loss>;

void PrintTo(const LossCase& loss, std::ostream* out) {
  *out << std::get<0>(loss).file << ", " << std::get<1>(loss).name;
}

class MissingSaveTest : public SaveTest, public testing::WithParamInterface<LossCase> {
protected:
  LogCapture log;
};

// Made anew, the file would hand back what was bought to be bought again, and the next launch would copy the empty
// file over the copy that still held it.
TEST_P(MissingSaveTest, IsTakenFromItsCopyWhenTheOtherFilesHoldProgress) {
  const auto& [missing, loss] = GetParam();
  Run("book 1001\nread 4\nhall");
  PayManager::Instance().RecordPayApprearance(std::string(kBoughtLook));
  ItemManager::Instance().SetItemCount(static_cast<int>(Item::Diamond), kCopiedDiamonds);
  ItemManager::Instance().SetItemCount(static_cast<int>(Item::Ticket), kCopiedTickets);
  Restart();
  ASSERT_TRUE(missing.isKept());
  Game().Quit();
  loss.bytes ? Files::Write(missing.file, *loss.bytes) : Files::Remove(missing.file);
  log.Take();
  Game().Launch();
  Drive::FinishLoading(Game());
  EXPECT_TRUE(missing.isKept());
  const auto lines = std::ranges::count(
      log.Take(),
      fmt::format("DataMananger LoadData exception {} {}; its copy stands in for it", missing.file, loss.logged));
  EXPECT_EQ(lines, 1);
  Restart();
  EXPECT_TRUE(missing.isKept()) << "the file was not written back";
}

INSTANTIATE_TEST_SUITE_P(
    Saves, MissingSaveTest,
    testing::Combine(
        testing::Values(MissingCase{"pay", [] { return PayManager::Instance().IsPayApprearance(kBoughtLook); }},
                        MissingCase{"item",
                                    [] {
                                      return ItemManager::Instance().GetItemCount(Item::Diamond) == kCopiedDiamonds &&
                                             ItemManager::Instance().GetItemCount(Item::Ticket) == kCopiedTickets;
                                    }},
                        MissingCase{"allbook/book_1001",
                                    [] { return StoryManager::Instance().FindBook(1001)->currentNodeNumber > 10; }}),
        testing::Values(Loss{"Deleted", std::nullopt, "is missing"}, Loss{"Emptied", "", "is empty"},
                        Loss{"AList", "[]", "holds no record"}, Loss{"ANumber", "126", "holds no record"})),
    [](const testing::TestParamInfo<LossCase>& info) {
      std::string file = std::get<0>(info.param).file;
      std::erase_if(file, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
      return file + std::get<1>(info.param).name;
    });

// With its copy gone too, nothing is left to take it from; but a player who has played is told in the log.
TEST_F(SaveTest, AnEmptiedFileWithoutACopyIsLogged) {
  Run("book 1001\nread 4\nhall");
  Restart();
  Game().Quit();
  Files::Write("item", "");
  Files::Remove("backup/item");
  LogCapture log;
  Game().Launch();
  Drive::FinishLoading(Game());
  EXPECT_THAT(log.Take(), testing::Contains("DataMananger LoadData exception item is empty and its copy holds nothing; "
                                            "it starts anew"));
}

/// Where a player stands: what the wallet holds, the level the hall offers and the place in the first book.
struct Progress {
  int diamonds;
  int tickets;
  int hallLevel;
  std::array<int, 3> place;

  bool operator==(const Progress&) const = default;
};

void PrintTo(const Progress& progress, std::ostream* out) {
  *out << progress.diamonds << " diamonds, " << progress.tickets << " tickets, level " << progress.hallLevel
       << ", book 1001 at " << progress.place[0] << "_" << progress.place[1] << "_" << progress.place[2];
}

Progress ProgressNow() {
  const StoryModel::StoryBook& book = *StoryManager::Instance().FindBook(1001);
  return {ItemManager::Instance().GetItemCount(Item::Diamond),
          ItemManager::Instance().GetItemCount(Item::Ticket),
          EliminateManager::Instance().GetHallShowLevel(),
          {book.currentChapter, book.currentParagraph, book.currentNodeNumber}};
}

/// Every save file, the books' too.
std::vector<std::string> SaveFileNames() {
  std::vector<std::string> names;
  for (const ServerDataType type : EnumValues<ServerDataType>()) names.emplace_back(EnumName(type));
  for (const auto& entry : std::filesystem::directory_iterator(Files::DataFolder() / "allbook")) {
    names.push_back("allbook/" + entry.path().filename().string());
  }
  return names;
}

// Only a clear of the data empties the copies, so a copy that holds a record is the player's whatever the other files
// say. Made anew instead, the player would lose it all for good at the next launch, which copies the new files.
TEST_F(SaveTest, EveryFileEmptiedAtOnceIsTakenFromItsCopy) {
  Run("book 1001\nread 4\nboard 1\nplay\nhall");
  ItemManager::Instance().SetItemCount(static_cast<int>(Item::Diamond), 126);
  ItemManager::Instance().SetItemCount(static_cast<int>(Item::Ticket), 8);
  Restart();
  const Progress progress = ProgressNow();
  ASSERT_EQ(progress.hallLevel, 2);
  Game().Quit();
  const std::vector<std::string> names = SaveFileNames();
  for (const std::string& name : names) Files::Write(name, "");
  LogCapture log;
  Game().Launch();
  Drive::FinishLoading(Game());
  EXPECT_EQ(ProgressNow(), progress);
  const std::vector<std::string> lines = log.Take();
  for (const std::string& name : names) {
    EXPECT_THAT(lines, testing::Contains(fmt::format(
                           "DataMananger LoadData exception {} is empty; its copy stands in for it", name)));
  }
  Restart();
  EXPECT_EQ(ProgressNow(), progress) << "the files were not written back";
  std::vector<std::string> losses = log.Take();
  std::erase_if(losses, [](const std::string& line) { return !line.starts_with("DataMananger LoadData exception"); });
  EXPECT_THAT(losses, testing::IsEmpty()) << "every file holds its record again, also those that nothing saves";
}

/// Whether a launch copied the files before the data were cleared.
class ClearedSaveTest : public SaveTest, public testing::WithParamInterface<bool> {};

// Clearing the data empties every file with its copy, and the files that nothing saves stay empty for many launches:
// none of them is a loss worth a line. A file that a crash empties still is.
TEST_P(ClearedSaveTest, ItsFilesAreNoLossAtTheLaunchesAfter) {
  Run("hall");
  if (GetParam()) Restart();
  Run("hall\ntap-at 200 12\ntap-at 900 12\ntap-at 200 12\ntap-at 900 12\ntap-at 200 12\ntap-at 900 12");
  Run("tap HallView clearBtn");
  LogCapture log;
  Restart();
  Restart();
  std::vector<std::string> losses = log.Take();
  std::erase_if(losses, [](const std::string& line) { return !line.ends_with("it starts anew"); });
  EXPECT_THAT(losses, testing::IsEmpty());
  Game().Quit();
  Files::Write("item", "");
  Game().Launch();
  Drive::FinishLoading(Game());
  EXPECT_THAT(log.Take(),
              testing::Contains("DataMananger LoadData exception item is empty; its copy stands in for it"));
}

INSTANTIATE_TEST_SUITE_P(Saves, ClearedSaveTest, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
  return info.param ? "CopiedBefore" : "InTheFirstRun";
});

/// A count or a key that a hand put into a file, what the game then shows, and the line that the log gives it.
struct HandEditCase {
  std::string name;
  std::string file;
  std::string text;
  /// Drive commands; `{last_level}` is the last level there is, and `{last_chapter}` the last chapter of book 1001.
  std::string shows;
  std::string logged;
};

void PrintTo(const HandEditCase& edit, std::ostream* out) {
  *out << edit.name;
}

constexpr std::string_view kSeenLevels = R"("HadGoToEliminate":true,"HadShowUIStart":true)";

const HandEditCase kHandEdits[] = {
    {"TheHighestLevel", "eliminate", fmt::format(R"({{"lastLevel":2147483647,"maxLevel":2147483647,{}}})", kSeenLevels),
     "hall\nexpect HallView/currentLevelText {last_level}\ntap HallView gameBtn\nuntil window UIStart\n"
     "expect UIStart/LevelText \"Puzzle {last_level}\"",
     "eliminate.maxLevel: 2147483647 is out of 0 to 2806; it is 2806"},
    {"ABooksChapter", "allbook/book_1001",
     R"({"id":1001,"currentChapter":2147483647,"currentParagraph":10,"currentNodeNumber":10,"isRead":true})",
     "book 1001\nexpect save:allbook/book_1001.currentChapter {last_chapter}",
     "allbook/book_1001.currentChapter: 2147483647 is out of 1 to {last_chapter}; it is {last_chapter}"},
    {"TheSignInDay", "sign", R"({"currentSignDay":99,"signInTime":3})", "hall",
     "sign.currentSignDay: 99 is out of 0 to 7; it is 7"},
    {"ARepeatedField", "eliminate", fmt::format(R"({{"lastLevel":5,"maxLevel":3,"maxLevel":5,{}}})", kSeenLevels),
     "hall\nexpect HallView/currentLevelText 6", "eliminate.maxLevel: it is there more than once; the last is taken"},
    {"ARepeatedKey", "item",
     R"({"itemDic":{"1013":{"Type":1013,"RemainCount":5,"CurPrice":0,"HadPaid":false},)"
     R"("1014":{"Type":1014,"RemainCount":2,"CurPrice":0,"HadPaid":false},)"
     R"("1013":{"Type":1013,"RemainCount":126,"CurPrice":0,"HadPaid":false}}})",
     "hall\nexpect diamonds 126", "item.itemDic.1013: it is there more than once; the last is taken"},
};

class HandEditedSaveTest : public SaveTest, public testing::WithParamInterface<HandEditCase> {};

// A count beyond its range would show a negative level or a chapter that can never open; each is brought into
// its range, and a repeated key keeps its last value, with a line in the log that names the file and the place.
TEST_P(HandEditedSaveTest, IsTakenInRangeAndLogged) {
  const HandEditCase& edit = GetParam();
  Run("hall");
  Game().Quit();
  Files::Write(edit.file, edit.text);
  LogCapture log;
  Game().Launch();
  Drive::FinishLoading(Game());
  const auto filled = [](const std::string& text) {
    return fmt::format(fmt::runtime(text), fmt::arg("last_level", EliminateManager::Instance().LevelCap()),
                       fmt::arg("last_chapter", StoryManager::Instance().FindBook(1001)->m_data.chapterNum));
  };
  Run(filled(edit.shows));
  EXPECT_THAT(log.Take(), testing::Contains(testing::HasSubstr(filled(edit.logged))));
}

INSTANTIATE_TEST_SUITE_P(Saves, HandEditedSaveTest, testing::ValuesIn(kHandEdits),
                         [](const testing::TestParamInfo<HandEditCase>& info) { return info.param.name; });

}  // namespace
}  // namespace Zorvik

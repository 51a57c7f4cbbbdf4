#include <filesystem>

#include "core/save/CommonServerData.h"
#include "core/save/DataManager.h"
#include "core/save/ServerDataType.h"
#include "drive/Roads.h"
#include "economy/items/ItemManager.h"
#include "economy/lives/HeartManager.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "progress/achievements/AchievementManager.h"
#include "progress/recorders/RecorderManager.h"
#include "story/model/StoryManager.h"
#include "support/game/GameTest.h"
#include "ui/window/UIManager.h"

namespace Zorvik {
namespace {

constexpr std::string_view kFirstCommon =
    R"({"goodBuyMap":{},"isOpenMusic":true,"isOpenSound":true,"isOpenNotify":false,"playerName":null,)"
    R"("isHadLogin":true,"isFirstLogin":false,"isFirstToHall":true,"currentMainRoleId":0,"isClickRateUs":false,)"
    R"("currentChapterGetRewardCount":0,"payCount":0,"lastLoginTimeTicks":638397072000000000,"openShopCount":0,)"
    R"("openGarderobeCount":0,"lastPayTime":0,"isShowFingerAni":false})";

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
  EXPECT_EQ(Files::Read("common"), kFirstCommon);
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
  for (;; ++step) {
    Files::FailStep(step);
    DataManager::Instance().SaveDataByType(ServerDataType::common, true);
    if (Files::IsFailurePending()) break;
    EXPECT_EQ(Files::Read("common"), old) << "step " << step;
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

}  // namespace
}  // namespace Zorvik

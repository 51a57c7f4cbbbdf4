/*
 * Checks how ConfigManager reads its tables from JSON and answers lookups on them. A test puts its
 * own rows in place of a table with Resources::Supply, runs Init and then asks the dictionaries or
 * getters. Init goes through the tables in order and stops at the first bad row, so rows must be
 * supplied before it runs, and a broken table keeps later ones from loading. Single row lookups
 * that find nothing return a row whose id is 0.
 */
#include "core/config/ConfigManager.h"

#include <set>

#include "core/config/BannerAudience.h"
#include "engine/assets/Resources.h"
#include "support/engine/EngineTest.h"
#include "support/engine/LogCapture.h"

namespace Zorvik {
namespace {

using namespace testing;

// Takes one int field from each row through a member pointer, so that a matcher can compare both
// the ids and their order.
template <class Row>
std::vector<int> Column(const std::vector<Row>& rows, int Row::*field) {
  std::vector<int> values;
  for (const Row& row : rows) values.push_back(row.*field);
  return values;
}

class ConfigManagerTest : public EngineTest {
protected:
  // Replaces one table, but the result is that of the whole Init: false can also come from another
  // table that is still broken.
  bool Load(std::string_view table, std::string rows) {
    Resources::Supply(fmt::format("Json/{}", table), std::move(rows));
    return config.Init();
  }

  ConfigManager& config = ConfigManager::Instance();
  LogCapture log;
};

TEST_F(ConfigManagerTest, TheGamesOwnTablesLoadAndLoadingAgainAddsNothing) {
  ASSERT_TRUE(config.Init());
  const std::size_t looks = config.dressDataDic.size();
  ASSERT_TRUE(config.Init());
  EXPECT_EQ(config.dressDataDic.size(), looks);
  EXPECT_FALSE(config.suitDataDic.empty());
}

TEST_F(ConfigManagerTest, TheFirstBadRowKeepsWhatCameBeforeAndEndsTheLoading) {
  // The id 2.0 is not an integer. Row 0 is kept, row 1 is named in the message by its index, and
  // row 2 is not read.
  EXPECT_FALSE(Load("scene", R"([{"id":1}, {"id":2.0}, {"id":3}])"));
  EXPECT_THAT(log.Take(), ElementsAre(StartsWith("load config <scene> fail\nJson/scene[1].id")));
  // Roles load before scenes and stay; suits come after them and are never reached.
  EXPECT_FALSE(config.roleDataDic.empty());
  EXPECT_EQ(config.sceneDataDic.size(), 1u);
  EXPECT_TRUE(config.suitDataDic.empty());

  // Covers text that is no list, a row that is no object, an id given as a string, and a field the
  // row type doesn't know.
  for (const char* bad : {"", "{}", "null", "[7]", R"([{"id":"1"}])", R"([{"id":1,"extra":0}])"}) {
    EXPECT_FALSE(Load("scene", bad)) << bad;
  }
}

TEST_F(ConfigManagerTest, EachFieldTakesOnlyItsOwnKindOfValue) {
  const struct {
    std::string_view table;
    std::string rows;
    bool loads;
  } cases[] = {
      {"role", R"([{"id":1, "modelScale":1, "roleType":2}])", true},
      {"role", R"([{"id":1, "roleType":"Vashen"}])", false},
      {"chapter", R"([{"bookID":1, "chapterID":1, "ticket":1.0}])", false},
      {"chapter", R"([{"bookID":1, "chapterID":1, "ticket":1e2}])", false},
      {"book", R"([{"id":1, "isOpen":1}])", false},
      {"scene", R"([{"id":1, "pictureDay":null}])", true},
      {"scene", R"([{"id":1, "pictureDay":5}])", false},
  };
  // A whole number is fine for the float modelScale, but 1.0 and 1e2 are refused for the integer
  // ticket. Null passes for the text field pictureDay, while an enum takes its number and not its
  // name.
  for (const auto& [table, rows, loads] : cases) {
    EXPECT_EQ(Load(table, rows), loads) << table << " " << rows;
    // Empties the table again, since a bad row left here would make the next case fail whatever
    // its own rows are.
    Resources::Supply(fmt::format("Json/{}", table), "[]");
    log.Take();
  }
  ASSERT_TRUE(Load("role", R"([{"id":1, "modelScale":1, "roleType":2}])"));
  EXPECT_FLOAT_EQ(config.GetRoleDataById(1).modelScale, 1.0f);
  EXPECT_EQ(config.GetRoleDataById(1).roleType, RoleType::Vashen);
  // Leaves isOpen out: a missing field is no error and keeps its default, false.
  ASSERT_TRUE(Load("book", R"([{"id":1001}])"));
  ASSERT_NE(config.storyBookDataDic.Find(1001), nullptr);
  EXPECT_FALSE(config.storyBookDataDic.Find(1001)->isOpen);
}

TEST_F(ConfigManagerTest, ALaterLookReplacesTheEarlierInItsPlace) {
  ASSERT_TRUE(Load("apprearance", R"([
    {"roleName":"role_me", "position":2, "type":5, "appearanceId":1},
    {"roleName":"role_men", "position":2, "type":5, "appearanceId":2},
    {"roleName":"role_me", "position":3, "type":1, "appearanceId":3, "desc":null},
    {"roleName":"role_me", "position":2, "type":5, "appearanceId":4}])"));
  // Role name, position and type form the key. The fourth row has the key of the first, so look 4
  // takes index 0 and the order is 4, 3, with role_men still at index 1.
  EXPECT_THAT(Column(config.GetAppearanceDatasByRoleName("role_me"), &AppearanceData::appearanceId), ElementsAre(4, 3));
  EXPECT_EQ(config.GetAllAppearanceData().at(1).roleName, "role_men");
  EXPECT_EQ(config.GetAppearanceData("role_me", 2, 5).appearanceId, 4);
  EXPECT_EQ(config.GetAppearanceData("role_me", 2, 9).appearanceId, 0);
  EXPECT_THAT(log.Take(), ElementsAre("can't find apprearanceData roleId = role_me, position = 2, type = 9"));
}

TEST_F(ConfigManagerTest, ABooksChaptersEndAtTheFirstGap) {
  ASSERT_TRUE(Load("chapter", R"([{"bookID":7,"chapterID":2}, {"bookID":7,"chapterID":1}, {"bookID":7,"chapterID":4},
                                  {"bookID":8,"chapterID":3}])"));
  // Chapters are counted up from 1 whatever the row order. Book 7 has no chapter 3, so 4 is not
  // reached, and chapter 3 of book 8 doesn't fill the gap.
  EXPECT_THAT(Column(config.GetChapterDataListById(7), &ChapterData::chapterID), ElementsAre(1, 2));
}

TEST_F(ConfigManagerTest, GoodsAreFoundByGenreAndProduct) {
  // Has to be supplied before Load, whose Init reads this table as well.
  Resources::Supply("Json/gift_promotion", R"([{"id":5,"goodId":1}, {"id":6,"goodId":2}])");
  ASSERT_TRUE(Load("good", R"([{"genre":1, "goodId":1, "type":1, "price_en":2},
                               {"genre":3, "goodId":2, "type":1, "googleId":"pack", "rewardId8":1013, "rewardCount8":40},
                               {"genre":3, "goodId":3, "type":2}])"));
  // The shop list also takes in good 2, which is of genre 3, while the promotion list holds that
  // one alone. Good 3 drops out by its type.
  EXPECT_THAT(Column(config.GetGoodListByType(GoodGenre::Shop, 1), &GoodData::goodId), ElementsAre(1, 2));
  EXPECT_THAT(Column(config.GetGoodListByType(GoodGenre::Promote, 1), &GoodData::goodId), ElementsAre(2));
  // Good 1 exists, but as a shop good, so asking for it among promotions finds nothing.
  EXPECT_EQ(config.GetGoodListById(GoodGenre::Promote, 1, 1).goodId, 0);
  EXPECT_EQ(config.GetGoodDataByProductId("pack").rewards.back(), (RewardObject{1013, 40}));
  EXPECT_EQ(config.GetPromotionDataByProductId("pack").id, 6);
  EXPECT_EQ(config.GetGoodDataByProductId("").goodId, 0);
}

TEST_F(ConfigManagerTest, SignInWeeksComeRoundAfterThree) {
  // Filled from day 21 down, so the rising order in the results can't come from the order of
  // insertion.
  for (int day = 21; day > 0; --day) config.signDataDic[day] = {day, SignData::kDaily, day, {}};
  config.signDataDic[30] = {30, SignData::kMilestone, 7, {}};
  // Every seven sign-ins move on by a week, and the fourth week is the first again. For 30, 30 / 7
  // = 4 full weeks, 4 % 3 = 1, so the list starts at 1 * 7 + 1 = 8.
  for (const auto& [signIns, first] :
       {std::pair(0, 1), {6, 1}, {7, 8}, {13, 8}, {14, 15}, {20, 15}, {21, 1}, {30, 8}}) {
    const auto days = Column(config.GetSevenDaySignDataList(signIns), &SignData::day);
    EXPECT_THAT(days, ElementsAre(first, _, _, _, _, _, first + 6)) << signIns;
  }
  // The milestone row also has day 7, yet it shows up only here and not in the first week above.
  EXPECT_THAT(Column(config.GetSignAwardDataList(), &SignData::id), ElementsAre(30));
}

TEST_F(ConfigManagerTest, BannersOfferUnpaidChoicesAlreadyPassedOrElseAPopularBook) {
  Resources::Supply("Json/book", R"([{"id":1, "isOpen":true, "viewNum":9}, {"id":2, "isOpen":true, "viewNum":5},
                                     {"id":3, "isOpen":true, "viewNum":5}, {"id":4, "viewNum":99}])");
  ASSERT_TRUE(Load("banner", R"([{"id":1, "bookId":1, "chapter":1, "pay_point1":"a"},
                                 {"id":2, "bookId":1, "chapter":3, "pay_point1":"paid", "pay_point2":"b"},
                                 {"id":3, "bookId":1, "chapter":3, "pay_point1":"paid"},
                                 {"id":4, "bookId":1, "chapter":4, "pay_point1":"c"},
                                 {"id":5, "bookId":2, "chapter":3, "pay_point1":"d"}])"));
  std::set<std::string> readNodes = {"1_0_0", "3_0_0"};
  std::set<int> readBooks = {1};
  const BannerAudience audience{1, 3, [&](const std::string& key) { return readNodes.contains(key); },
                                [](const std::string& payPoint) { return payPoint == "paid"; },
                                [&](int id) { return readBooks.contains(id); }};
  // The reader is in book 1, chapter 3. Banner 2 still has the unpaid point b and banner 1 has a;
  // banner 3 is fully paid, 4 lies in a later chapter and 5 belongs to another book. The later
  // chapter comes first.
  EXPECT_THAT(Column(config.GetBannerList(audience), &BannerData::id), ElementsAre(2, 1));

  // With no node read, no banner fits and a popular book steps in. Book 1 is already read and book
  // 4 is not open, so 2 and 3 tie at 5 views and the earlier one wins.
  readNodes.clear();
  EXPECT_THAT(Column(config.GetBannerList(audience), &BannerData::bookId), ElementsAre(2));
  // Once all the open books are read, reading no longer rules any out, and book 1 leads with 9
  // views.
  readBooks = {1, 2, 3};
  EXPECT_THAT(Column(config.GetBannerList(audience), &BannerData::bookId), ElementsAre(1));
}

}  // namespace
}  // namespace Zorvik

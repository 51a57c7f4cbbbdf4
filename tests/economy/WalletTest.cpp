/*
 * Exercises what the player holds and how it is kept: item counts, booster prices, lives, purchase
 * ledgers and red dots, mostly through their managers and not through windows. Tests change a
 * value and then check the count, the order of the events or the saved field. Several restart the
 * game, run a manager's loading step again or set the clock in between, to see what becomes of the
 * saved state.
 */
#include "core/ConstDefine.h"
#include "core/save/CommonServerData.h"
#include "core/save/DataManager.h"
#include "drive/Roads.h"
#include "economy/dots/RedSpotManager.h"
#include "economy/items/ItemManager.h"
#include "economy/lives/HeartManager.h"
#include "economy/pay/PayManager.h"
#include "economy/shop/ShopManager.h"
#include "economy/sign/SignManager.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "support/engine/LogCapture.h"
#include "support/game/GameTest.h"
#include "ui/window/UIManager.h"

namespace Zorvik {
namespace {

using testing::ElementsAre;

constexpr auto kNoReason = ItemChangeReason::None;

class WalletTest : public Drive::GameTest {
protected:
  void SetUp() override { Drive::FinishLoading(Game()); }
  void Restart() {
    Run("restart");
    Drive::FinishLoading(Game());
  }
  // Writes each message on the topic into journal_ as name and value, for example "TicketChange
  // 0", so that several topics can be checked as one sequence. The handler keeps its own copy of
  // the topic because it outlives this call.
  void Record(Topic<int> topic) {
    Bus::Subscribe(listener_, topic,
                   [=, this](int value) { journal_.push_back(fmt::format("{} {}", topic.name, value)); });
  }
  static ItemManager& Items() { return ItemManager::Instance(); }
  static HeartManager& Hearts() { return HeartManager::Instance(); }

  Scope listener_;
  std::vector<std::string> journal_;
};

TEST_F(WalletTest, SpendsAndGrantsAnnounceThemselvesStayInRangeAndAreSaved) {
  for (const auto topic :
       {ConstDefine::Event_Use_Ticket, ConstDefine::Event_Earn_Ticket, ConstDefine::Event_TicketChange})
    Record(topic);
  // The two tickets spent are all the player has. The use event comes first, then the new count of
  // 0, and only then the callback.
  Items().CheckAndCost(
      Item::Ticket, 2, [this](bool isPaid) { journal_.push_back(isPaid ? "paid" : "short"); }, kNoReason);
  // The earn event carries the 20000 asked for, while the saved count stops at 9999. With both
  // flags false no TicketChange follows.
  Items().AddItemCount(ToInt(Item::Ticket), 20'000, kNoReason, false, false);
  EXPECT_THAT(journal_, ElementsAre("Event_Use_Ticket 2", "TicketChange 0", "paid", "Event_Earn_Ticket 20000"));

  // A loss larger than the holding stops at 0 and does not go negative.
  Items().AddItemCount(Item::Diamond, -100, kNoReason);
  // Pieces are split at the bars. The middle one has no id and count and is passed over without
  // losing its neighbours, and item 4242 gets a saved entry of its own.
  Items().AddReward("4242,3|nonsense|1001,1");
  Run(R"(expect save:item.itemDic.1014.RemainCount 9999
         expect save:item.itemDic.1013.RemainCount 0
         expect save:item.itemDic.4242.RemainCount 3)");
}

TEST_F(WalletTest, BoosterPricesRiseWithPurchasesAndFallAfterDaysAway) {
  Items().SetItemCount(ToInt(Item::Diamond), 500);
  // The price climbs from 8 by one with each purchase and stays at 16, so ten hammers cost 124 and
  // leave 376 diamonds.
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(Items().CheckAndCostDiamond(Item::Hammer, kNoReason));
  EXPECT_EQ(Items().GetItemCount(Item::Diamond), 500 - (8 + 9 + 10 + 11 + 12 + 13 + 14 + 15 + 16 + 16));

  // While the hammer is infinite, using one takes nothing, so the ten bought are still there, and
  // the price is 0.
  Items().SetItemInfinite(Item::Hammer, true);
  Items().AddItemCount(Item::Hammer, -1, ItemChangeReason::UseProp);
  EXPECT_EQ(Items().GetItemCount(Item::Hammer), 10);
  EXPECT_EQ(Items().GetItemPrice(Item::Hammer), 0);

  // Exactly 72 hours away leave the price at 16, one hour more brings it to 14, and 400 days take
  // it no lower than the starting 8. The absence is measured from lastSignTime, and Init runs
  // after each change so that the price is worked out anew.
  for (const auto& [hoursAway, price] : {std::pair{72, 16}, {73, 14}, {24 * 400, 8}}) {
    SignManager::Instance().lastSignTime = Clock::Now() - hoursAway * (kTicksPerDay / 24);
    Items().Init();
    EXPECT_EQ(Items().GetItemPrice(Item::Hammer), price) << hoursAway;
  }
}

TEST_F(WalletTest, ABoosterShortOfDiamondsOpensTheShopAndSpendsNothing) {
  constexpr int kLeft = 3;
  // Enough for two purchases with 3 left over: 20 - 8 = 12, then 12 - 9 = 3. The third would cost
  // 10 and is refused.
  Items().SetItemCount(ToInt(Item::Diamond), 8 + 9 + kLeft);
  const int hammers = Items().GetItemCount(Item::Hammer);
  EXPECT_TRUE(Items().CheckAndCostDiamond(Item::Hammer, kNoReason));
  EXPECT_EQ(Items().GetItemCount(Item::Diamond), 9 + kLeft) << "the first costs 8";
  EXPECT_TRUE(Items().CheckAndCostDiamond(Item::Hammer, kNoReason));
  EXPECT_FALSE(UI::UIManager::Instance().IsShowWindow("ShopView"));
  EXPECT_FALSE(Items().CheckAndCostDiamond(Item::Hammer, kNoReason));
  EXPECT_EQ(Items().GetItemCount(Item::Diamond), kLeft);
  EXPECT_EQ(Items().GetItemCount(Item::Hammer), hammers + 2);
  // The shop is looked for two steps later, as it need not be up when the refusing call returns.
  Step(2);
  EXPECT_TRUE(UI::UIManager::Instance().IsShowWindow("ShopView"));
}

TEST_F(WalletTest, LivesComeBackWhileTheGameIsClosed) {
  // Six failures against five lives: the count stops at 0.
  for (int i = 0; i < 6; ++i) Bus::Publish(ConstDefine::Event_LevelFail, 0);
  EXPECT_FALSE(Hearts().HeartEnough());
  const Ticks lost = Clock::Now();
  Restart();
  // 2000 seconds hold two periods of 900 with 200 over, so 2 lives are back and 900 - 200 = 700
  // seconds remain. Holding the clock at a fixed time keeps the length of the restart out of the
  // sum.
  Clock::Hold(lost + 2000 * kTicksPerSecond);
  Hearts().UpdateHeartData();
  EXPECT_EQ(Hearts().HeartNum(), 2);
  EXPECT_EQ(Hearts().GetNeedTime(), 700);

  // Losing a life leaves the running period alone, whereas gaining one starts a full 900 seconds.
  Hearts().AddHeartNum(-1);
  EXPECT_EQ(Hearts().GetNeedTime(), 700);
  Hearts().AddHeartNum(1);
  EXPECT_EQ(Hearts().GetNeedTime(), 900);
}

TEST_F(WalletTest, UnlimitedLivesAddUpAndEndFull) {
  Clock::Hold(Clock::Now());
  Hearts().AddHeartNum(-5);
  // Each of these items turns into 900 seconds as it arrives and is never kept: two give 1800
  // seconds, and the count reads 0 even after it is set to 3.
  Items().AddItemCount(Item::HP_15_MIN, 1, kNoReason);
  Items().AddItemCount(Item::HP_15_MIN, 1, kNoReason);
  EXPECT_EQ(Hearts().GetInfiniteTime(), 1800);
  EXPECT_EQ(Items().GetItemCount(Item::HP_15_MIN), 0);
  Items().SetItemCount(ToInt(Item::HP_15_MIN), 3);
  EXPECT_EQ(Items().GetItemCount(Item::HP_15_MIN), 0);

  // 800 of the 1800 seconds are left, so there are lives enough and quitting a level costs none.
  // The one life counted below is what a 900-second period has brought back.
  Clock::Skip(1000 * kTicksPerSecond);
  EXPECT_TRUE(Hearts().CheckHeartEnough());
  Bus::Publish(ConstDefine::Event_LevelQuit, 0);
  EXPECT_EQ(Hearts().HeartNum(), 1);
  // The unlimited time ends exactly here. Two periods alone would have brought back 2 lives, so
  // Full comes from the ending itself.
  Clock::Skip(800 * kTicksPerSecond);
  Hearts().UpdateHeartData();
  EXPECT_EQ(Hearts().State(), HeartState::Full);
}

TEST_F(WalletTest, LedgersSurviveARestart) {
  // The first five numbers make up the key, 1001_1_10_30_2; the 6 is no part of it.
  PayManager::Instance().RecordPayOption(1001, 1, 10, 30, 2, 6);
  PayManager::Instance().RecordPayApprearance("1102");
  ShopManager::Instance().AddBuyCount(7);
  // A key that is no number, saved beside the bought good 7, must not keep that good's count from
  // loading.
  CommonData().goodBuyMap->Add("seven", 1);
  SaveCommonData();
  const int diamonds = Items().GetItemCount(Item::Diamond);
  DataManager::Instance().GetData<AllItemServerData>().itemDic->Add("ruby", {.Type = Item::Diamond, .RemainCount = 7});
  DataManager::Instance().SaveDataByType(ServerDataType::item);
  Run("expect save:item.itemDic.ruby.RemainCount 7");
  Restart();

  EXPECT_EQ(Items().GetItemCount(Item::Diamond), diamonds) << "a saved item whose key is no number is skipped";

  EXPECT_TRUE(PayManager::Instance().IsPayNode("1001_1_10_30_2"));
  EXPECT_FALSE(PayManager::Instance().IsPayNode(1001, 1, 10, 30, 1));
  EXPECT_TRUE(PayManager::Instance().IsPayApprearance("1102"));
  // One purchase uses up a limit of 1, while a limit of 0 means that there is none.
  EXPECT_FALSE(ShopManager::Instance().IsCanBuy(7, 1));
  EXPECT_TRUE(ShopManager::Instance().IsCanBuy(7, 0));
}

// Counts beyond what can be owned come only from a file changed by hand; they are brought into range as they load,
// and the log names the file, the field and the value found.
TEST_F(WalletTest, SavedCountsOutOfRangeAreBroughtInAndNamed) {
  // One edit of a save: before is the text leading up to the number, written takes the number's
  // place, count reads the value after loading, and loaded and logged are what should come of it.
  struct Case {
    std::string file;
    std::string before;
    std::int64_t written;
    int (*count)();
    int loaded;
    std::string logged;
  };
  const Case cases[] = {
      {"item", R"("1013":{"Type":1013,"RemainCount":)", 1'000'000, [] { return Items().GetItemCount(Item::Diamond); },
       999'999, "item.itemDic.1013.RemainCount: 1000000 is out of 0 to 999999; it is 999999"},
      {"item", R"("1014":{"Type":1014,"RemainCount":)", 10'000, [] { return Items().GetItemCount(Item::Ticket); }, 9999,
       "item.itemDic.1014.RemainCount: 10000 is out of 0 to 9999; it is 9999"},
      {"heart", R"("HeartNum":)", 1'000'000, [] { return Hearts().HeartNum(); }, 5,
       "heart.HeartNum: 1000000 is out of 0 to 5; it is 5"},
  };
  for (const Case& change : cases) {
    // The game quits before its file is edited, since a running game could save over the change.
    // The log is captured from before Launch, because the report comes while loading.
    Game().Quit();
    std::string text = Files::Read(change.file).value();
    const std::size_t start = text.find(change.before);
    ASSERT_NE(start, std::string::npos) << change.file << " has no " << change.before;
    const std::size_t digits = start + change.before.size();
    // Replaces just the run of digits after the field, however long it is, and leaves the rest of
    // the file as it was saved.
    text.replace(digits, text.find_first_not_of("0123456789", digits) - digits, std::to_string(change.written));
    Files::Write(change.file, text);
    LogCapture log;
    Game().Launch();
    Drive::FinishLoading(Game());
    EXPECT_EQ(change.count(), change.loaded) << change.logged;
    EXPECT_THAT(log.Take(), testing::Contains(testing::HasSubstr(change.logged)));
  }
}

TEST_F(WalletTest, DotChangesClimbAndListenersHearFromTheRootDown) {
  using enum RedSpotKey;
  RedSpotManager& dots = RedSpotManager::Instance();
  dots.Dispose();
  for (const RedSpotKey key : {Achievement_GetReward, DailyTask_Achievement, HallView_TaskBtn}) {
    // With false as the last argument, subscribing does not report the present count, so the
    // journal starts with the first change.
    dots.Get(key).Subscribe(
        listener_, [this](RedSpotItem& dot) { journal_.push_back(fmt::format("{} {}", dot.Name, dot.Count())); },
        false);
  }
  // The top dot sums those below: 3, then 3 + 1 = 4, reported before the two dots beneath it.
  // Taking 5 from 3 stops at 0 and leaves 1 on top. Setting the top dot to 9 adds no entry, as its
  // count comes from below.
  dots.Get(DailyTask_GetGift).SetRedCount(3);
  dots.Get(Achievement_GetReward).AddRedCount(1);
  dots.Get(DailyTask_GetGift).AddRedCount(-5);
  dots.Get(HallView_TaskBtn).SetRedCount(9);
  EXPECT_THAT(journal_, ElementsAre("HallView_TaskBtn 3", "HallView_TaskBtn 4", "DailyTask_Achievement 1",
                                    "Achievement_GetReward 1", "HallView_TaskBtn 1"));
}

}  // namespace
}  // namespace Zorvik

/*
 * Runs timed promotion gifts through PromotionManager, on gifts, goods and conditions that each
 * test writes into the config tables. Init brings up the gifts of one place, the clock is moved by
 * hand, UpdateGift applies the time that has passed, and OnPayCallback plays the store's answer.
 * promotionGiftDic holds the gifts in play, including a looping one that waits to reopen, while
 * allPromotionGiftDic keeps a record per gift that stays when the gift drops out of play. That is
 * why the tests look at both.
 */
#include "bridge/SDKBridge.h"
#include "core/ConstDefine.h"
#include "core/config/ConfigManager.h"
#include "core/save/DataManager.h"
#include "drive/Roads.h"
#include "economy/items/ItemManager.h"
#include "economy/pay/PayManager.h"
#include "economy/promotions/ActivityManager.h"
#include "economy/promotions/PromotionManager.h"
#include "engine/platform/Clock.h"
#include "support/game/GameTest.h"
#include "ui/window/UIManager.h"

namespace Zorvik {
namespace {

// Gift durations and intervals are in hours, so the tests move the clock in this unit.
constexpr Ticks kHour = 3600 * kTicksPerSecond;
constexpr int kWaived = -1;

/// Promotions on rows of the test's own, with the hall and its windows out of the way.
class PromotionTest : public Drive::GameTest {
protected:
  void SetUp() override {
    Drive::FinishLoading(Game());
    if (auto window = UI::UIManager::Instance().GetWindow<UI::BaseWindow>("SignView")) window->Close(true);
    auto& config = ConfigManager::Instance();
    // Emptied only after loading has finished, so that no row from the game's own tables is left
    // for a later Init to bring up. goodDataDic keeps its rows; the test goods are added beside
    // them.
    config.promotionGiftDic.clear();
    config.activityConditionDic.clear();
    AddCondition({.id = kAlways, .probability = 1});
  }

  static constexpr int kAlways = 1;

  // Writes a gift and the good it sells, tied together by the gift's id: gift 7 sells good 907
  // under the product id "test.gift.7". Using an id again replaces both rows. The rows are only
  // data, so Init has to follow before the gift comes into play.
  static PromotionData& AddGift(PromotionData gift, float dollars = 1) {
    GoodData good{.genre = GoodGenre::Promote,
                  .goodId = 900 + gift.id,
                  .googleId = fmt::format("test.gift.{}", gift.id),
                  .type = 3,
                  .contentType = 2,
                  .price_en = dollars};
    good.rewards[0] = {ToInt(Item::Diamond), 10};
    ConfigManager::Instance().goodDataDic[good.goodId] = good;
    gift.goodId = good.goodId;
    // A gift names its condition as text. Without one it gets kAlways, whose probability of 1 lets
    // it pass every draw.
    if (gift.condition.empty()) gift.condition = std::to_string(kAlways);
    return ConfigManager::Instance().promotionGiftDic[gift.id] = gift;
  }
  // Turns the fields a test leaves at 0 into kWaived, so that a row spells out only what it wants
  // checked. A condition that really asks for 0 in one of these four fields therefore can't be
  // made through this helper.
  static void AddCondition(ActivityConditionData condition) {
    for (int* waived : {&condition.actIsBought, &condition.actActiveNum, &condition.actState}) {
      if (*waived == 0) *waived = kWaived;
    }
    if (condition.actBoughtPassTime == 0) condition.actBoughtPassTime = kWaived;
    ConfigManager::Instance().activityConditionDic[condition.id] = condition;
  }
  static PromotionManager& Promotions() { return PromotionManager::Instance(); }
  // The id must already have a record, so this is for use after Init, or after the test has added
  // the record itself.
  static const PromotionInfo& Record(int id) { return *Promotions().allPromotionGiftDic.Find(id); }
  static std::string ProductOf(int id) { return fmt::format("test.gift.{}", id); }
  // The clock moves first because UpdateGift works from the time it finds. A negative span sets
  // the clock back. Callers add one second to a whole number of hours to land past a boundary and
  // not on it.
  static void Pass(Ticks span) {
    Clock::Skip(span);
    Promotions().UpdateGift();
  }
};

// Rows store the place as an int while Init takes the enum, hence these converted copies.
constexpr int kHall = ToInt(PromotionActiveType::Hall);
constexpr int kShop = ToInt(PromotionActiveType::Shop);

TEST_F(PromotionTest, ALoopingGiftOpensClosesAndOpensAgainAndABoughtOneWaitsItsInterval) {
  AddGift({.id = 1, .type = 1, .activeType = kHall, .isLoop = 1, .duration = 2, .interval = 1});
  Promotions().Init(PromotionActiveType::Hall);
  EXPECT_EQ(Promotions().GetGiftState(1), PromotionGiftState::Open);
  // Two hours open, then one hour closed: the gift shuts just after hour 2 and is open again just
  // after hour 3, which makes its second activation.
  Pass(2 * kHour + kTicksPerSecond);
  EXPECT_EQ(Promotions().GetGiftState(1), PromotionGiftState::Closed);
  Pass(kHour + kTicksPerSecond);
  EXPECT_EQ(Promotions().GetGiftState(1), PromotionGiftState::Open);
  EXPECT_EQ(Record(1).activeTimes, 2);

  // The purchase falls early in the second two-hour opening. The gift doesn't run that out: its
  // one-hour interval starts at once, and reopening clears isBought so that it can be sold again.
  Promotions().OnPayCallback(ProductOf(1));
  EXPECT_EQ(Promotions().GetGiftState(1), PromotionGiftState::Closed) << "bought, it closes at once";
  EXPECT_EQ(Record(1).getTimes, 1);
  Pass(kHour + kTicksPerSecond);
  EXPECT_EQ(Promotions().GetGiftState(1), PromotionGiftState::Open);
  EXPECT_FALSE(Record(1).isBought);
}

TEST_F(PromotionTest, AOneTimeGiftBoughtOrRunOutNeverReturnsAndASecondPurchaseIsRefused) {
  AddGift({.id = 2, .type = 1, .activeType = kShop, .duration = 10});
  Promotions().Init(PromotionActiveType::Shop);
  Promotions().BuyPromotionGift(ConfigManager::Instance().GetPromotionDataById(2));
  Run("expect native.Pay 1");
  Promotions().OnPayCallback(ProductOf(2));
  // A failure arriving after the success must not undo it. The second request below is turned away
  // because the gift has been bought, and the native count stays at 1.
  Promotions().OnPayCallback(std::string(SDKBridge::kFailedPurchase));
  Promotions().BuyPromotionGift(ConfigManager::Instance().GetPromotionDataById(2));
  Run("expect native.Pay 1");
  EXPECT_FALSE(Promotions().promotionGiftDic.contains(2));
  Promotions().Init(PromotionActiveType::Shop);
  EXPECT_FALSE(Promotions().promotionGiftDic.contains(2));

  // The other way out for a one-time gift: nobody buys it and its hour ends. It leaves the set in
  // play, but its record stays behind as Closed, and that keeps the next Init from offering it
  // again.
  AddGift({.id = 3, .type = 1, .activeType = kShop, .duration = 1});
  Promotions().Init(PromotionActiveType::Shop);
  Pass(kHour + kTicksPerSecond);
  Promotions().Init(PromotionActiveType::Shop);
  EXPECT_FALSE(Promotions().promotionGiftDic.contains(3));
  EXPECT_EQ(Record(3).State(), PromotionGiftState::Closed);
}

TEST_F(PromotionTest, TimeAwayIsCaughtUpWhenTheGiftIsNextSeenAndAClockSetBackBringsNothingForward) {
  AddGift({.id = 4, .type = 1, .activeType = kHall, .isLoop = 1, .duration = 1, .interval = 24});
  // A duration of -1 sets no end, so the remaining time is reported as one fixed large number and
  // not as a countdown.
  AddGift({.id = 5, .type = 1, .activeType = kHall, .isLoop = 1, .duration = -1, .interval = 1});
  Promotions().Init(PromotionActiveType::Hall);
  EXPECT_EQ(Promotions().GetGiftRemanentTime(*Promotions().promotionGiftDic.ValueOr(5)), 1'073'741'823);

  // This is an hour and a half, so gift 4, open for one hour, ended half an hour before anyone
  // looked.
  Clock::Skip(90 * kHour / 60);
  Promotions().Init(PromotionActiveType::Hall);
  EXPECT_EQ(Promotions().GetGiftState(4), PromotionGiftState::Closed);
  // The interval counts from the moment the end is noticed: the full 24 hours remain, not 23.5.
  EXPECT_EQ(Promotions().GetGiftRemanentTime(*Promotions().promotionGiftDic.ValueOr(4)), 24 * 3600);

  Clock::Skip(26 * kHour);
  Promotions().UpdateGift();
  EXPECT_EQ(Promotions().GetGiftState(4), PromotionGiftState::Open);
  const int activations = Record(4).activeTimes;
  // Now the clock stands before the moment the gift was last opened. It has to stay open, and the
  // activation count must not move.
  Pass(-2 * kHour);
  EXPECT_EQ(Promotions().GetGiftState(4), PromotionGiftState::Open);
  EXPECT_EQ(Record(4).activeTimes, activations) << "a clock set back opens nothing anew";

  // Bought, it waits out its interval from the purchase, however far the clock goes back.
  Promotions().OnPayCallback(ProductOf(4));
  Pass(-2 * kHour);
  EXPECT_EQ(Promotions().GetGiftState(4), PromotionGiftState::Closed);
  // The purchase now lies two hours in the future, so the wait left is 24 + 2 = 26 hours.
  EXPECT_EQ(Promotions().GetGiftRemanentTime(*Promotions().promotionGiftDic.ValueOr(4)), 26 * 3600);
}

TEST_F(PromotionTest, ShopGiftsNeedTheirVisitsAndAGrowingChanceAndARelatedPurchaseWithdrawsItsGift) {
  AddCondition({.id = 2, .probability = 1, .goShopNum = 3});
  AddGift({.id = 6, .type = 1, .activeType = kShop, .isLoop = 1, .duration = 100, .interval = 1, .condition = "2"});
  std::vector<bool> active;
  for (int visit = 1; visit <= 5; ++visit) {
    Promotions().Init(PromotionActiveType::Shop);
    active.push_back(Promotions().promotionGiftDic.contains(6));
  }
  // The gift comes into play on the third visit and is gone on the fourth, although it lasts 100
  // hours: an Init checks the visit condition afresh, even for a gift that was just on offer.
  EXPECT_EQ(active, (std::vector<bool>{false, false, true, false, false}));

  // A chance of a quarter that grows by a quarter with each failed draw passes by the fourth.
  AddCondition({.id = 3, .probability = 0.25f});
  AddGift({.id = 7, .type = 1, .activeType = kShop, .duration = 1, .condition = "3"});
  // CheckActivityRule is called here without Init, so the gift's record has to be added by hand.
  Promotions().allPromotionGiftDic.Add(7, PromotionInfo{.id = 7});
  int draws = 0;
  // The chances run 0.25, 0.5, 0.75 and 1, so the number of draws varies from run to run but four
  // are enough. A failed draw reports -1.
  for (CheckConditionResult result; draws < 4;) {
    ++draws;
    if (ActivityManager::Instance().CheckActivityRule(ActivityType::Promotion, 7, 3, result)) break;
    EXPECT_EQ(result.resultCode, -1);
  }
  EXPECT_LE(draws, 4);
  // The count reads 1 after a pass, whether that took one draw or four, so a new round starts from
  // 1 and not from 0.
  EXPECT_EQ(ActivityManager::Instance().GetContionCheckFailCount(ActivityType::Promotion, 7, 3), 1);

  // Once the pack is bought, the follow-up takes its place.
  AddGift({.id = 8, .type = 2, .activeType = kHall, .isLoop = 1, .duration = 5, .interval = 5});
  // Asks for gift 8 to have been bought. No time passes between the purchase and the next Init, so
  // the 0.5 is not a delay to sit out first: the condition holds straight after buying.
  AddCondition({.id = 4, .probability = 1, .relateAct = 8, .actIsBought = 1, .actBoughtPassTime = 0.5f});
  AddGift({.id = 9, .type = 1, .activeType = kHall, .isLoop = 1, .duration = 5, .interval = 5, .condition = "4"});
  Promotions().Init(PromotionActiveType::Hall);
  EXPECT_TRUE(Promotions().promotionGiftDic.contains(8));
  EXPECT_FALSE(Promotions().promotionGiftDic.contains(9));
  // Gift 8 loops, yet the Init after its purchase leaves it out altogether instead of keeping it
  // as closed.
  Promotions().OnPayCallback(ProductOf(8));
  Promotions().Init(PromotionActiveType::Hall);
  EXPECT_FALSE(Promotions().promotionGiftDic.contains(8));
  EXPECT_TRUE(Promotions().promotionGiftDic.contains(9));
}

TEST_F(PromotionTest, ShopPopUpsAreSpacedByGiftAndTheActiveSetIsOrderedByPrice) {
  AddGift({.id = 10, .type = 1, .activeType = kShop, .isLoop = 1, .duration = 100, .interval = 1}, 1.99f);
  AddGift({.id = 11, .type = 1, .activeType = kShop, .isLoop = 1, .duration = 100, .interval = 1}, 9.99f);
  Promotions().Init(PromotionActiveType::Shop);
  std::vector<int> order;
  for (const auto& [id, info] : Promotions().promotionGiftDic) order.push_back(id);
  // Gift 10 was added first, but the dearer gift 11 leads.
  EXPECT_EQ(order, (std::vector<int>{11, 10}));

  auto& pops = PromotionPopManager::Instance();
  // Asking for the pop-ups also counts as showing them. Gift 11 is returned by the first three
  // calls, held back on the fourth, and returned again once more than four hours have passed.
  for (int visit = 0; visit < 2; ++visit) EXPECT_EQ(pops.GetPopWindowByViewType(PromotionActiveType::Shop).size(), 2u);
  // With its row gone, gift 10 drops out at the next Init, which leaves gift 11 alone to be
  // counted.
  ConfigManager::Instance().promotionGiftDic.erase(10);
  Promotions().Init(PromotionActiveType::Shop);
  EXPECT_EQ(pops.GetPopWindowByViewType(PromotionActiveType::Shop).size(), 1u);
  EXPECT_TRUE(pops.GetPopWindowByViewType(PromotionActiveType::Shop).empty());
  Pass(4 * kHour + kTicksPerSecond);
  EXPECT_EQ(pops.GetPopWindowByViewType(PromotionActiveType::Shop).size(), 1u);
}

TEST_F(PromotionTest, TheShopOpensItsOffersOneAfterAnotherAndHoldsTapsOffMeanwhile) {
  AddGift({.id = 10, .type = 1, .activeType = kShop, .isLoop = 1, .duration = 100, .interval = 1});
  // The two gifts differ in type but open in the same window, so the loop can wait for one name.
  AddGift({.id = 11, .type = 2, .activeType = kShop, .isLoop = 1, .duration = 100, .interval = 1});
  auto& windows = UI::UIManager::Instance();
  windows.ShowWindow("ShopView");
  const Ref<Node> mask = windows.GetWindow("ShopView")->FindDeep("viewMask");
  constexpr std::string_view kGems = "PromotionPopWindGemsView";
  for (int offer = 0; offer < 2; ++offer) {
    Wait(2);
    ASSERT_TRUE(windows.IsShowWindow(kGems)) << offer;
    // The mask stays until the last offer has been opened.
    EXPECT_EQ(mask->IsActive(), offer == 0);
    // The next offer comes up only after this one is closed.
    windows.GetWindow<UI::BaseWindow>(kGems)->Close();
  }
  Wait(2);
  EXPECT_FALSE(windows.IsShowWindow(kGems));
  EXPECT_FALSE(mask->IsActive());
}

TEST_F(PromotionTest, TheFreeGiftIsClaimedOnceWithoutPayingAndOpensAgainAfterItsInterval) {
  AddGift({.id = 12, .type = 4, .activeType = kShop, .isLoop = 1, .duration = 4, .interval = 8, .price = 0});
  // The row belongs to the shop, but the free gift is there after the hall's Init too, held in
  // freeGift.
  Promotions().Init(PromotionActiveType::Hall);
  ASSERT_EQ(Promotions().freeGift.id, 12);
  // The claim is answered as a completed purchase, which the game's purchase receivers grant; the hall's own is
  // left out here.
  UI::UIManager::Instance().GetWindow<UI::BaseWindow>("HallView")->ReleaseWindow();
  Scope listener;
  std::vector<std::string> answers;
  Bus::Subscribe(listener, ConstDefine::Event_PayCallbackReward,
                 [&](const std::string& productId) { answers.push_back(productId); });
  // The first press closes the gift, so the second one sends no answer. Neither reaches the native
  // layer or adds to payCount.
  for (int press = 0; press < 2; ++press) Promotions().BuyPromotionGift(Promotions().freeGift);
  EXPECT_EQ(answers, std::vector<std::string>{ProductOf(12)});
  EXPECT_EQ(Record(12).getTimes, 1);
  EXPECT_EQ(PayManager::Instance().payCount, 0);
  Run("expect native.Pay 0");
  EXPECT_EQ(Promotions().GetGiftState(12), PromotionGiftState::Closed);
  // The eight-hour interval runs from the claim, not from the end of the four hours the gift would
  // have stayed open.
  Pass(8 * kHour + kTicksPerSecond);
  EXPECT_EQ(Promotions().GetGiftState(12), PromotionGiftState::Open);
}

TEST_F(PromotionTest, RecordsOutliveARestartAndAGiftGoneFromTheTableIsSkippedButKept) {
  AddGift({.id = 13, .type = 1, .activeType = kHall, .isLoop = 1, .duration = 5, .interval = 5});
  Promotions().Init(PromotionActiveType::Hall);
  Run("expect save:promotoion.PromotionData.13.state 1");
  ConfigManager::Instance().promotionGiftDic.erase(13);
  // Two kinds of record without a table row: 13 lost its row after being offered, and 77 is put
  // straight into the save and never had one. The save keys records by text, the manager by
  // number.
  DataManager::Instance().GetData<PromotionServerData>().PromotionData->Add("77", PromotionInfo{.id = 77});
  Promotions().LoadServer();
  EXPECT_FALSE(Promotions().allPromotionGiftDic.contains(13));
  EXPECT_FALSE(Promotions().allPromotionGiftDic.contains(77));
  // Writing back must not replace the saved records with only those in memory, or 13 would be lost
  // for good.
  Promotions().UpdateServerData();
  EXPECT_TRUE(DataManager::Instance().GetData<PromotionServerData>().PromotionData->contains("13"));
}

}  // namespace
}  // namespace Zorvik

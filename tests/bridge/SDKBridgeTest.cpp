/*
 * Tests the bridge between the game and the native layer: payments, videos, the rating request and
 * the ad gift. A test sets the native layer's behaviour with a `Run` script, starts the game,
 * calls the bridge, and then checks `heard`, the windows on show and the count of native calls.
 * Behaviour that matters during launch has to be set before `Start`. `heard` gathers the published
 * results in order and lasts over a second `Start`.
 */
#include "bridge/SDKBridge.h"

#include <fmt/ranges.h>

#include "bridge/ads/AdManager.h"
#include "core/ConstDefine.h"
#include "core/config/ConfigManager.h"
#include "core/save/CommonServerData.h"
#include "core/util/GlobalFunction.h"
#include "economy/items/ItemManager.h"
#include "support/game/ServicesTest.h"
#include "ui/window/UIManager.h"

namespace Zorvik {
namespace {

using namespace testing;

class SDKBridgeTest : public Drive::ServicesTest {
protected:
  void Start(SceneType scene = SceneType::HallScene) {
    Launch(scene);
    // Empty windows stand under these names, so a test can ask whether one is showing without
    // needing its contents.
    for (const char* window : {"WaitPopView", "ConnectFailView", "ShowTipView", "RateUsView"}) UseEmptyWindow(window);
    Hear(ConstDefine::Event_PayCallbackReward, "pay ");
    Hear(ConstDefine::Event_SDK_AdReward, "reward ");
    Hear(ConstDefine::Event_SDK_AdClose, "close ");
  }

  void Hear(Topic<std::string> topic, std::string label) {
    Bus::Subscribe(Owner::Run(), topic, [this, label](const std::string& text) { heard.push_back(label + text); });
  }

  static SDKBridge& Bridge() { return SDKBridge::Instance(); }

  std::vector<std::string> heard;
};

TEST_F(SDKBridgeTest, AFailedOrGarbledPaymentChangesNothing) {
  Run("native pay never");
  Start();
  Bridge().Pay("p");
  // One purchase is waiting, and these eight answers together publish a single -1. Neither 0.5 nor
  // 99999999999 is a 32-bit integer, so they must not pass for a success code.
  for (const char* answer : {"abc", "", "0", "0,", "x,p", "0.5,p", "99999999999,p", "1,p"}) {
    Bridge().Receive(NativeMessage::OnPayCallback, answer);
  }
  EXPECT_THAT(heard, ElementsAre("pay -1"));
  EXPECT_EQ(CommonData().payCount, 0);
  EXPECT_EQ(CommonData().lastPayTime, 0);
}

TEST_F(SDKBridgeTest, OnlyTheFirstAnswerToAWaitingPurchaseCounts) {
  struct Case {
    std::vector<std::string> asked, answers, published;
    int counted;
  };
  Run("native pay never");
  Start();
  for (const Case& c : {
           Case{{}, {"0,p", "1,p"}, {}, 0},
           Case{{"p"}, {"0,p", "0,p", "1,p"}, {"pay p"}, 1},
           Case{{"p"}, {"0,q", "1,p", "0,p"}, {"pay -1"}, 0},
           Case{{"p", "p"}, {"0,p", "0,p", "0,p"}, {"pay p", "pay p"}, 2},
           Case{{"p", "q"}, {"1,", "0,p", "0,q"}, {"pay -1", "pay q"}, 1},
       }) {
    heard.clear();
    // The cases share one run and its total, so each is measured by the difference.
    const int countBefore = CommonData().payCount;
    for (const std::string& productId : c.asked) Bridge().Pay(productId);
    for (const std::string& answer : c.answers) Bridge().Receive(NativeMessage::OnPayCallback, answer);
    const std::string what = fmt::format("asked {}, answered {}", fmt::join(c.asked, " "), fmt::join(c.answers, " "));
    EXPECT_EQ(heard, c.published) << what;
    EXPECT_EQ(CommonData().payCount - countBefore, c.counted) << what;
    for (const std::string& productId : c.asked) EXPECT_FALSE(Bridge().IsPurchaseWaiting(productId)) << what;
  }
}

TEST_F(SDKBridgeTest, ThePurchaseSheetAnswersOnceWhereverThePlayerHasGone) {
  Start();
  ConfigManager::Instance().goodDataDic[1] = {
      .googleId = "p", .type = 2, .price_en = 4.99f, .rewards = {{{1013, 80}, {1008, 4}}}};
  EXPECT_THAT(Bridge().GetProductsInfo(), HasSubstr(R"({"productId":"p","price":"$4.99","currency":"USD"})"));

  Bridge().Pay("p");
  EXPECT_THAT(NativeCalls("Pay"), ElementsAre("p UNKNOW,0"));
  // Unlimited lives read as the shop writes them, by their time.
  Run(R"(expect PurchaseSheet/price $4.99
         expect PurchaseSheet/reward(Clone)[0]/count 80
         expect PurchaseSheet/reward(Clone)[1]/count 1h
         tap PurchaseSheet closeBtn
         until closed PurchaseSheet)");
  EXPECT_THAT(heard, ElementsAre("pay -1"));

  Bridge().Pay("p");
  // Neither closing the windows nor changing the scene may take the sheet away, or the purchase
  // would be left without an answer.
  UIManager::Instance().CloseAllWindow();
  Enter(SceneType::StoryScene);
  Run("tap PurchaseSheet buyBtn\nwait 1");
  EXPECT_THAT(heard, ElementsAre("pay -1", "pay p"));

  // Launches again to show that the payment was saved and not just held in memory.
  Start();
  EXPECT_EQ(CommonData().payCount, 1);
  Run(R"(expect save:adjustDot.adjustDotCountDic.purchase_coins_buysucc 1
         expect save:adjustDot.adjustDotCountDic.money_pay_1 1)");
}

TEST_F(SDKBridgeTest, AnswersWaitForTheEndOfLoading) {
  Run("native pay never");
  Start(SceneType::Launcher);
  Bridge().Pay("unknown");
  Bridge().Pay("p");
  // Both answers arrive during loading. They are held back, then published in order of arrival
  // once the hall is entered; only the success counts.
  Run("native send OnPayCallback 0,unknown\nnative send OnPayCallback 1,p\nwait 1");
  EXPECT_THAT(heard, IsEmpty());
  Enter(SceneType::HallScene);
  EXPECT_THAT(heard, ElementsAre("pay unknown", "pay -1"));
  Run("expect save:common.payCount 1");
}

TEST_F(SDKBridgeTest, ALayerThatIsNotReadyTakesEverythingButPayments) {
  Run("native announce false");
  Start();
  // The payment is refused with a window and does not reach the native layer, whereas the rating
  // request does.
  Bridge().Pay("p");
  Bridge().RateUs();
  EXPECT_TRUE(IsShowing("ConnectFailView"));
  Run("expect native.Pay 0\nexpect native.RateUs 1");

  Run("native announce never");
  Start();
  Bridge().RateUs();
  Bridge().ShowVideoAD("page");
  Run("expect native.RateUs 0\nexpect native.ShowVideoAD 0");
  // The list still covers the first half of the test, so the refused payment published nothing
  // either.
  EXPECT_THAT(heard, ElementsAre("reward page"));
  EXPECT_FALSE(IsShowing("WaitPopView"));
}

TEST_F(SDKBridgeTest, ADevelopmentBuildAnswersItselfOnce) {
  Start();
  Bridge().isInEditor = Bridge().isWithoutSdk = true;
  Bridge().Pay("p");
  EXPECT_THAT(heard, ElementsAre("pay p"));
  EXPECT_TRUE(IsShowing("ConnectFailView"));
  EXPECT_TRUE(Bridge().HasVideoAD("page"));
}

TEST_F(SDKBridgeTest, TheVideoCardAlwaysAnswers) {
  Start();
  Bridge().ShowVideoAD("early");
  Run("wait 1\ntap VideoCard closeBtn\nuntil closed VideoCard");
  Bridge().ShowVideoAD("whole");
  // The card is still running after 4 seconds and has given its reward by 5.2; the waiting window
  // stays up until then.
  Wait(4);
  EXPECT_TRUE(IsShowing("WaitPopView"));
  Wait(1.2f);
  EXPECT_THAT(heard, ElementsAre("close early", "reward whole"));
  EXPECT_FALSE(IsShowing("WaitPopView"));

  Run("native video-ready false");
  Bridge().ShowVideoAD("none");
  EXPECT_FALSE(IsShowing("WaitPopView"));
  EXPECT_TRUE(IsShowing("ShowTipView"));
}

TEST_F(SDKBridgeTest, VideosAreKeptFromBuyersForThirtyDaysAndFromTheRich) {
  Start();
  // 24 diamonds are already too many and 23 are not. At 24 the native layer is not even asked, so
  // its count stays 0.
  ItemManager::Instance().SetItemCount(ToInt(Item::Diamond), 24);
  EXPECT_FALSE(Bridge().HasVideoAD("page"));
  Run("expect native.HasVideoAD 0");
  ItemManager::Instance().SetItemCount(ToInt(Item::Diamond), 23);
  EXPECT_TRUE(Bridge().HasVideoAD("page"));
  Run("expect native.HasVideoAD 1");

  Run("native pay success\nnative delay 2");
  Bridge().Pay("p");
  Wait(1);
  EXPECT_THAT(heard, IsEmpty());
  Wait(2);
  ASSERT_THAT(heard, ElementsAre("pay p")) << "bought at noon on 1 January";
  // This is 30 days and 11 hours after the purchase and still too early. One hour later, at
  // midnight, videos return, so the hour of the purchase does not matter.
  Clock::Hold(Clock::FromUtc({2024, 1, 31, 23}));
  EXPECT_FALSE(Bridge().HasVideoAD("page"));
  Run("expect native.HasVideoAD 1");
  Clock::Hold(Clock::FromUtc({2024, 2, 1}));
  EXPECT_TRUE(Bridge().HasVideoAD("page"));
  Run("expect native.HasVideoAD 2");
}

TEST_F(SDKBridgeTest, TheShortcutsDecideWhatIsOffered) {
  Start();
  EXPECT_TRUE(GlobalFunction::CheckShowAdPopBoxView(AdPopBoxType::BookComplete));
  EXPECT_FALSE(GlobalFunction::Try2ShowAdPopBoxView(AdPopBoxType::MatchFail));
  EXPECT_THAT(NativeCalls("HasVideoAD"), ElementsAre(AdPage::kDialogBookComplete, AdPage::kDialogMatchFail));

  // Once the player has rated, only a call with `true` still opens the window.
  CommonData().isClickRateUs = true;
  GlobalFunction::ShowRateUsView(false);
  EXPECT_FALSE(IsShowing("RateUsView"));
  GlobalFunction::ShowRateUsView(true);
  EXPECT_TRUE(IsShowing("RateUsView"));
}

TEST(AdManagerTest, TheGiftShowsAtItsMoments) {
  AdManager gifts;
  const auto move = [&](bool isAtRest, AdGiftMoment moment) {
    // The first flag is passed as the reverse of the second, so a case has to name only
    // `isAtRest`.
    gifts.CheckIsCanGenerateAdGift(!isAtRest, isAtRest, moment);
    return gifts.IsShowElimateAdGift();
  };
  const auto makePiece = [&](int made) {
    gifts.TryTriggerAdGift(AdGiftTriggerReason::CombineFirstProp, {true, 20, made});
    return gifts.IsShowElimateAdGift();
  };

  // Nine moves show nothing; the tenth brings the gift.
  for (int moves = 1; moves <= 10; ++moves) EXPECT_EQ(move(false, {true, 20}), moves == 10);
  gifts.CloseAdGift(false);
  EXPECT_FALSE(move(false, {true, 20, 0, 5}));
  EXPECT_TRUE(move(true, {true, 20, 0, 5}));

  gifts.CloseAdGift(true);
  EXPECT_FALSE(move(true, {true, 20, 0, 5}));
  // The first piece gets no gift so soon after that close, but its claim is kept: the second piece
  // collects it below, and the third finds nothing owed.
  EXPECT_FALSE(makePiece(1));
  EXPECT_FALSE(move(false, {false, 3}));
  // With the first value true, 2 is too few and 3 is enough; with it false, even 3 shows nothing.
  EXPECT_FALSE(move(false, {true, 2}));
  EXPECT_TRUE(move(false, {true, 3}));

  gifts.CloseAdGift(false);
  EXPECT_TRUE(makePiece(2)) << "the first piece's gift was still owed";
  gifts.CloseAdGift(false);
  EXPECT_FALSE(makePiece(3));
}

}  // namespace
}  // namespace Zorvik

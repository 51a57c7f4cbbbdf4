/*
 * Follows a purchase from the buy button through the scripted store's answer to the diamonds,
 * infinite hearts, reward window and save. The "native" commands decide whether, when and how
 * often the store answers, and the tests let that answer arrive in the hall, over a level, in the
 * reader or after the shop has closed. A purchase must be granted once and as soon as it is
 * answered, while the event that moves the diamond counter waits for the reward window to be
 * tapped. The last tests cover which goods and offers the shop shows and how it fades in.
 */
#include <algorithm>
#include <functional>
#include <ranges>

#include <fmt/format.h>

#include "core/ConstDefine.h"
#include "core/app/GameDriver.h"
#include "core/app/SceneLoader.h"
#include "core/config/ConfigManager.h"
#include "core/resource/RTemplate.h"
#include "core/save/CommonServerData.h"
#include "core/save/DataManager.h"
#include "drive/Roads.h"
#include "drive/native/ScriptedNativeLayer.h"
#include "economy/items/ItemManager.h"
#include "economy/lives/HeartManager.h"
#include "economy/promotions/PromotionBannerView.h"
#include "economy/promotions/PromotionManager.h"
#include "economy/shop/ShopManager.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/text/Text.h"
#include "support/game/GameTest.h"
#include "ui/window/UIManager.h"

namespace Zorvik {
namespace {

using testing::ElementsAre;

// This id is also the key of the pack's purchase count in the save, under common.goodBuyMap.
constexpr int kStarterPack = 1101;
constexpr int kFirstBook = 1001;

class PurchaseTest : public Drive::GameTest {
protected:
  // The store is set to succeed before the hall opens. A test that needs another answer gives its
  // own "native" command before it buys.
  void SetUp() override { Run("native pay success\nhall"); }
  void Restart() {
    Run("restart");
    Drive::FinishLoading(Game());
  }
  static int Diamonds() { return ItemManager::Instance().GetItemCount(Item::Diamond); }
  static bool IsShown(std::string_view window) { return UI::UIManager::Instance().IsShowWindow(window); }
  /// Away from the hall the run's receiver grants, and the diamonds are on file before the reward window is tapped.
  void ExpectGrantedOnceIn(SceneType scene) {
    // A failed ASSERT leaves only this helper and not the test that called it, so callers make it
    // their last step.
    ASSERT_EQ(SceneLoader::Instance().CurrentSceneType(), scene);
    Scope listener;
    std::vector<int> announced;
    // Subscribed before the purchase, so that an event sent too early is caught as well.
    Bus::Subscribe(listener, ConstDefine::Event_DiamondChange, [&announced](int count) { announced.push_back(count); });
    const int before = Diamonds();
    UI::UIManager::Instance().ShowWindow("ShopView");
    // The wait gives the shop's cards time to come in before one of them is tapped.
    Run("wait 1.5\ntap ShopView buyBtn");
    Wait(1);
    EXPECT_EQ(Diamonds(), before + 100);
    EXPECT_EQ(HeartManager::Instance().State(), HeartState::Infinite);
    // The infinite time runs down while the test waits, hence the tolerance of five seconds.
    EXPECT_NEAR(HeartManager::Instance().GetInfiniteTime(), 3600, 5) << "four quarters of an hour";
    EXPECT_TRUE(IsShown("RewardView"));
    Run(fmt::format("expect save:item.itemDic.1013.RemainCount {}", before + 100));
    // A second grant might come late, so the count is read again after a longer wait.
    Wait(3);
    EXPECT_EQ(Diamonds(), before + 100) << "granted once";
    EXPECT_TRUE(announced.empty()) << "the counter waits for the icon";
    Run("tap RewardView rewardBtn\nuntil closed RewardView");
    EXPECT_THAT(announced, ElementsAre(before + 100));
  }
  /// A payment's arguments are the product id and the tracking context.
  static std::string LastPaid() {
    // Searches the calls from the newest back, so earlier payments in the same run don't matter.
    // The product id is the text before the first space: "a.b ctx" gives "a.b". With no payment
    // made, the result is empty.
    const auto& calls = Drive::NativeScript::Current().calls;
    const auto paid = std::ranges::find(calls | std::views::reverse, "Pay", &Drive::NativeScript::Call::name);
    return paid == calls.rend() ? std::string() : paid->arguments.substr(0, paid->arguments.find(' '));
  }
  // Adds up the diamond entries among the good's rewards and passes over other items, so a good
  // without diamonds gives 0.
  static int DiamondsIn(const std::string& productId) {
    int count = 0;
    for (const RewardObject& reward : ConfigManager::Instance().GetGoodDataByProductId(productId).rewards) {
      if (reward.id == ToInt(Item::Diamond)) count += reward.count;
    }
    return count;
  }
  /// The prices on the shop's cards of one template that show, in order.
  static std::vector<std::string> ShownPrices(std::string_view cardName) {
    std::vector<std::string> prices;
    // The shop must be open. Cards are matched by the start of their name, and hidden ones are
    // left out even though they are still children of the content.
    const Ref<Node> content = UI::UIManager::Instance().GetWindow("ShopView")->FindDeep("content");
    for (const Ref<Node>& card : content->Children()) {
      if (card->IsActive() && card->Name().starts_with(cardName))
        prices.push_back(card->FindDeep<Text>("moneyText")->GetText());
    }
    return prices;
  }
  // The tap names only buyBtn, so this buys the Starter Pack as long as its card is the one found
  // under that name. It returns a second after the tap: an immediate answer has arrived by then,
  // one delayed by two seconds has not.
  void BuyStarterPack() {
    Run("tap HallView diamondAddBtn\nwait 1.5\ntap ShopView buyBtn");
    Wait(1);
  }
};

TEST_F(PurchaseTest, AOneTimePackIsGrantedOnceAtOnceAndIsGoneAfterARestart) {
  Scope listener;
  std::vector<int> announced;
  Bus::Subscribe(listener, ConstDefine::Event_DiamondChange, [&announced](int count) { announced.push_back(count); });
  const int before = Diamonds();
  BuyStarterPack();
  EXPECT_EQ(Diamonds(), before + 100);
  EXPECT_EQ(HeartManager::Instance().State(), HeartState::Infinite);
  EXPECT_NEAR(HeartManager::Instance().GetInfiniteTime(), 3600, 5);
  EXPECT_TRUE(IsShown("RewardView"));
  EXPECT_TRUE(announced.empty()) << "the counter waits for the icon";
  Run("tap RewardView rewardBtn\nuntil closed RewardView");
  EXPECT_THAT(announced, ElementsAre(before + 100));
  // The 1 is the number of purchases allowed, and it has now been used up.
  EXPECT_FALSE(ShopManager::Instance().IsCanBuy(kStarterPack, 1));
  Run("expect save:common.goodBuyMap.1101 1\nexpect save:common.payCount 1");
  Run(fmt::format("expect save:item.itemDic.1013.RemainCount {}", before + 100));

  // From here on the diamonds and the purchase limit can only come from the save.
  Restart();
  EXPECT_EQ(Diamonds(), before + 100);
  EXPECT_FALSE(ShopManager::Instance().IsCanBuy(kStarterPack, 1));
}

TEST_F(PurchaseTest, AShopOverTheLevelGrantsOnceAndSavesBeforeAnyTap) {
  Run("level 1");
  ExpectGrantedOnceIn(SceneType::LevelScene);
}

TEST_F(PurchaseTest, AShopOverTheLevelsQuitPanelGrantsOnce) {
  Run("level 1");
  // The panel is built straight onto the popup layer and not reached by taps. It has to be active
  // there, or this would only repeat the plain level test.
  const Ref<Node> panel = RTemplate::Instance().Instantiate(
      TEMPLATETYPE::UI, "QuitPopSecond", UI::UIManager::Instance().GetUILayerTransform(UILayer::Popup));
  ASSERT_TRUE(panel && panel->IsActiveInHierarchy());
  ExpectGrantedOnceIn(SceneType::LevelScene);
}

TEST_F(PurchaseTest, AShopOverTheReaderGrantsOnceAndSavesBeforeAnyTap) {
  GameDriver::Instance().GotoBook(kFirstBook);
  // The change to the reader takes a while, and the helper checks the scene as its first step.
  Wait(4);
  ExpectGrantedOnceIn(SceneType::StoryScene);
}

TEST_F(PurchaseTest, AnAnswerAfterTheShopHasClosedIsGrantedOnceOutsideTheHall) {
  const int before = Diamonds();
  // The answer is due two seconds after the tap. BuyStarterPack returns after one, which leaves
  // time to close both windows and see the diamonds unchanged; the three-second wait further down
  // then takes in the answer.
  Run("native delay 2");
  BuyStarterPack();
  // The player leaves the shop and the hall before the store answers.
  UI::UIManager::Instance().CloseWindow("ShopView");
  UI::UIManager::Instance().CloseWindow("HallView");
  EXPECT_EQ(Diamonds(), before);
  Scope listener;
  std::vector<int> announced;
  Bus::Subscribe(listener, ConstDefine::Event_DiamondChange, [&announced](int count) { announced.push_back(count); });
  Wait(3);
  EXPECT_EQ(Diamonds(), before + 100);
  EXPECT_TRUE(IsShown("RewardView"));
  Run("expect save:common.goodBuyMap.1101 1");
  EXPECT_TRUE(announced.empty()) << "the counter waits for the icon";
  Run("tap RewardView rewardBtn\nuntil closed RewardView");
  EXPECT_THAT(announced, ElementsAre(before + 100));
}

TEST_F(PurchaseTest, AFailedPurchaseChangesNothingAndSaysSo) {
  const int before = Diamonds();
  // Replaces the success chosen in SetUp, so it has to come before the purchase.
  Run("native pay failure");
  BuyStarterPack();
  EXPECT_TRUE(IsShown("PayFailPopView"));
  EXPECT_FALSE(IsShown("RewardView"));
  EXPECT_EQ(Diamonds(), before);
  // A failed attempt must not use up the pack's single purchase.
  EXPECT_TRUE(ShopManager::Instance().IsCanBuy(kStarterPack, 1));
}

TEST_F(PurchaseTest, EveryPlaceThatPaysGrantsEachPurchaseOnceWhateverTheStoreRepeats) {
  struct Place {
    std::string_view name;
    std::string_view buy;
  };
  // The hall offers its promotions from the second day.
  ComeBackNextDay();
  // With "never" the store stays silent, and the only answers are those the test sends itself.
  Run("native pay never\nhall\ntap HallView rightOpenArrowBtn\nwait 0.5");
  for (const auto& [name, buy] : {
           Place{"a hall promotion's pop-up", "tap HallView 102/icon\nwait 0.5\ntap PromotionPopWindPackView buyBtn"},
           Place{"the shop over the hall", "tap HallView diamondAddBtn\nwait 1\ntap ShopView buyBtn"},
           // By the third visit the shop's own offer comes up.
           Place{"the shop's offer over a level",
                 "level 1\nshow ShopView\nuntil window PromotionPopWindPackView\ntap PromotionPopWindPackView buyBtn"},
       }) {
    Run(buy);
    // Read from the payment call, because the places sell different goods.
    const std::string productId = LastPaid();
    const int before = Diamonds();
    const int payCount = CommonData().payCount;
    const std::string answer = fmt::format("native send OnPayCallback 0,{}\nwait 0.5\n", productId);
    // In an answer, 0 before the product id means success and 1 means failure. One request thus
    // gets success, success, failure, and only the first may have an effect.
    Run(answer + answer + fmt::format("native send OnPayCallback 1,{}\nwait 0.5", productId));
    EXPECT_EQ(Diamonds(), before + DiamondsIn(productId)) << name << ": once";
    EXPECT_EQ(CommonData().payCount, payCount + 1) << name;
    EXPECT_FALSE(IsShown("PayFailPopView")) << name << ": a failure after the success changes nothing";
    // The next place starts from the hall, so the reward window has to be gone first.
    Run("tap RewardView rewardBtn\nuntil closed RewardView\nhall");
  }
  const int before = Diamonds();
  // A success that answers no request: nothing is granted, and no reward window opens.
  Run("native send OnPayCallback 0,zorvik.diamonds.100\nwait 1");
  EXPECT_EQ(Diamonds(), before) << "no purchase asked for it";
  EXPECT_FALSE(IsShown("RewardView"));
}

TEST_F(PurchaseTest, AOneTimeGoodOrAnOfferIsPaidForOnceWhileTheStoreHasNotAnswered) {
  constexpr int kLanternEvePack = 102;
  ComeBackNextDay();
  Run("hall");
  const PromotionData offer = ConfigManager::Instance().GetPromotionDataById(kLanternEvePack);
  ASSERT_EQ(PromotionManager::Instance().GetGiftState(offer.id), PromotionGiftState::Open);
  struct Case {
    std::string_view name, open;
    std::function<void()> buy;
    int diamonds;
  };
  // Both presses fall inside this delay: the second comes half a second after the first, and the
  // answer after two seconds. Waiting three more then leaves room for a second grant to show
  // itself.
  Run("native delay 2");
  for (const Case& c : {
           Case{"the Starter Pack's card", "tap HallView diamondAddBtn\nwait 1", [this] { Run("tap ShopView buyBtn"); },
                100},
           Case{"a hall offer", "hall", [&offer] { PromotionManager::Instance().BuyPromotionGift(offer); }, 500},
       }) {
    Run(c.open);
    const int before = Diamonds();
    // The native count runs on from one case to the next, so only the difference is compared.
    const int payments = Run("state").Find("native")->Find("Pay")->AsInt();
    c.buy();
    Wait(0.5f);
    c.buy();
    EXPECT_EQ(Run("state").Find("native")->Find("Pay")->AsInt(), payments + 1) << c.name;
    Wait(3);
    EXPECT_EQ(Diamonds(), before + c.diamonds) << c.name;
    Run("tap RewardView rewardBtn\nuntil closed RewardView\nhall");
  }
}

TEST_F(PurchaseTest, TheShopOpensWithTwoPacksAndThreeDiamondGoodsAndLeavesOutWhatIsBoughtUp) {
  Run("tap HallView diamondAddBtn\nwait 1.5");
  EXPECT_THAT(ShownPrices("giftItem"), ElementsAre("$0.99", "$4.99"));
  EXPECT_THAT(ShownPrices("diamondItem"), ElementsAre("$0.99", "$4.99", "$9.99"));
  EXPECT_TRUE(UI::UIManager::Instance().GetWindow("ShopView")->FindDeep("moreBtn")->IsActive());

  // Marks the pack as bought without any payment, so no reward window gets in the way.
  ShopManager::Instance().AddBuyCount(kStarterPack);
  // Leaving the shop rebuilds the hall's promotions, whose pop-ups now cover the hall.
  Run("tap ShopView closeBtn\nwait 1");
  UI::UIManager::Instance().ShowWindow("ShopView");
  Wait(1.5);
  // Two packs are shown again: the bought one has gone, and the $9.99 pack, held back before,
  // moves up.
  EXPECT_THAT(ShownPrices("giftItem"), ElementsAre("$4.99", "$9.99"));
}

TEST_F(PurchaseTest, AOneTimeGoodLeavesTheOpenShopAtOnceAndTheNextPackTakesItsPlace) {
  BuyStarterPack();
  Run("tap RewardView rewardBtn\nuntil closed RewardView\nwait 0.5");
  ASSERT_TRUE(IsShown("ShopView"));
  // The same change as after reopening the shop, but here the window has stayed open throughout.
  EXPECT_THAT(ShownPrices("giftItem"), ElementsAre("$4.99", "$9.99"));
  EXPECT_TRUE(UI::UIManager::Instance().GetWindow("ShopView")->FindDeep("moreBtn")->IsActive());
}

TEST_F(PurchaseTest, AOneTimeOfferLeavesTheShopsBannerAtOnce) {
  constexpr int kFestivalChest = 104;
  // The shop's one-time offer is made on its second visit.
  PromotionManager::Instance().Init(PromotionActiveType::Shop);
  PromotionManager::Instance().Dispose();
  UI::UIManager::Instance().ShowWindow("ShopView");
  Wait(1.5f);
  const Ref<Node> banner = UI::UIManager::Instance().GetWindow("ShopView")->FindDeep("content")->Children().front();
  const auto view = banner->Get<UI::PromotionBannerView>();
  // A banner card is named after its gift's id. It counts as shown only while active, since a card
  // may be hidden and still be a child.
  const auto isShown = [cards = banner->FindDeep("bannerScroll")->Find("content")](int giftId) {
    return std::ranges::any_of(cards->Children(), [name = std::to_string(giftId)](const Ref<Node>& card) {
      return card->IsActive() && card->Name() == name;
    });
  };
  ASSERT_TRUE(isShown(kFestivalChest));
  const int cards = view->CardCount();
  const int before = Diamonds();

  PromotionManager::Instance().BuyPromotionGift(ConfigManager::Instance().GetPromotionDataById(kFestivalChest));
  Wait(1);
  EXPECT_GT(Diamonds(), before);
  // Just the bought offer's card goes; the banner stays up with the rest.
  EXPECT_EQ(view->CardCount(), cards - 1);
  EXPECT_FALSE(isShown(kFestivalChest));
  EXPECT_TRUE(banner->IsActive());
}

TEST_F(PurchaseTest, TheShopFadesInItsTopAndBannerThenBringsInItsCardsFromFourTenthsOfASecond) {
  Run("wait 1");
  UI::UIManager::Instance().ShowWindow("ShopView");
  const auto shop = UI::UIManager::Instance().GetWindow("ShopView");
  const auto alphaOf = [](const Ref<Node>& node) { return node->GetOrAdd<CanvasGroup>()->Alpha(); };
  const Ref<Node> content = shop->FindDeep("content");
  const Ref<Node> banner = content->Children().front();
  Ref<Node> firstCard;
  // Takes the first active gift card in child order, the one whose fade is timed below.
  for (const Ref<Node>& child : content->Children()) {
    if (!firstCard && child->IsActive() && child->Name().starts_with("giftItem")) firstCard = child;
  }
  ASSERT_TRUE(firstCard);
  // At 0.3 seconds the top and the banner are part way in and the cards, due at 0.4, are still at
  // 0. At 0.6 the first card has begun, and by 2.1 all of them are fully shown.
  Wait(0.3f);
  for (const Ref<Node>& head : {shop->FindDeep("topTrans"), banner}) {
    EXPECT_GT(alphaOf(head), 0) << head->Name();
    EXPECT_LT(alphaOf(head), 1) << head->Name();
  }
  EXPECT_EQ(alphaOf(firstCard), 0) << "the cards wait";
  Wait(0.3f);
  EXPECT_GT(alphaOf(firstCard), 0);
  Wait(1.5f);
  for (const Ref<Node>& shown : {shop->FindDeep("topTrans"), banner, firstCard}) EXPECT_EQ(alphaOf(shown), 1);
}

}  // namespace
}  // namespace Zorvik

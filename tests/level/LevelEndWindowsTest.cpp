/*
 * Checks the windows that end a level: the offer of more moves, the question on quitting and the
 * reward after a win. The pricing and rating rules are called directly, while the windows are
 * driven by short scripts that tap, wait and read labels on a running level. Scripts wait for a
 * window to open or an event to be published before they go on, since both come some frames after
 * the tap. Balances are read from the item manager around a step, so that what is shown can be
 * compared with what was really paid.
 */
#include "core/ConstDefine.h"
#include "core/config/ConfigManager.h"
#include "economy/items/ItemManager.h"
#include "economy/promotions/ActivityItem.h"
#include "economy/promotions/PromotionManager.h"
#include "engine/animation/Animator.h"
#include "engine/ui/text/Text.h"
#include "level/EliminateManager.h"
#include "level/hud/UILevelPanel.h"
#include "level/windows/UIAddStep.h"
#include "level/windows/UIReward.h"
#include "match3/props/input/CellInputManager.h"
#include "match3/rules/goals/GoalManager.h"
#include "match3/rules/turn/LevelStateManager.h"
#include "match3/rules/turn/StepManager.h"
#include "support/engine/EngineTest.h"
#include "support/game/GameTest.h"
#include "support/game/LevelTest.h"
#include "ui/window/UIManager.h"

namespace Zorvik {
namespace {

using testing::ElementsAre;
using testing::Pair;

using OfferRulesTest = EngineTest;

TEST_F(OfferRulesTest, TheFirstOfferIsFreeThenSixteenThenTwenty) {
  EXPECT_EQ(UIAddStep::GetAddStepPrice(0, true), 0);
  // While the flag is true the price is nought whatever the count; without it, the count of
  // earlier purchases picks 16 for none and 20 from one on.
  EXPECT_EQ(UIAddStep::GetAddStepPrice(3, true), 0);
  EXPECT_EQ(UIAddStep::GetAddStepPrice(0, false), 16);
  EXPECT_EQ(UIAddStep::GetAddStepPrice(1, false), 20);
  EXPECT_EQ(UIAddStep::GetAddStepPrice(7, false), 20);
}

TEST_F(OfferRulesTest, BonusPiecesComeFromTheSecondPurchaseOn) {
  // Asked with the purchases before this one: the first brings nothing.
  EXPECT_TRUE(UIAddStep::GetPropAward(0).empty());
  EXPECT_TRUE(UIAddStep::GetPropAward(-1).empty());
  EXPECT_THAT(UIAddStep::GetPropAward(1), ElementsAre(Pair(0, 1)));
  EXPECT_THAT(UIAddStep::GetPropAward(2), ElementsAre(Pair(2, 1)));
  EXPECT_THAT(UIAddStep::GetPropAward(3), ElementsAre(Pair(0, 1), Pair(2, 1)));
  // The list stops growing at the third entry, so nine earlier purchases bring the same two pieces
  // as three.
  EXPECT_THAT(UIAddStep::GetPropAward(9), ElementsAre(Pair(0, 1), Pair(2, 1)));
}

TEST_F(OfferRulesTest, TheRatingIsAskedOnTheWayToLevelFourteenAndEveryFiftyAfter) {
  for (const int next : {14, 64, 114, 164}) EXPECT_TRUE(UIReward::AsksForRating(next)) << next;
  // The asking levels are 14 plus whole fifties, so the neighbours 13, 15, 63 and 65 must fail,
  // and so must 39, which is only 25 past 14.
  for (const int next : {0, 1, 13, 15, 39, 63, 65, 100}) EXPECT_FALSE(UIReward::AsksForRating(next)) << next;
}

class OfferTest : public LevelTest {
protected:
  /// On a board that keeps a move, which no reshuffle takes the input from.
  void RunOutOfMoves() {
    Start(Sketch{.rows = {"0 0 1", "1 2 0"}, .moves = 3});
    // The hundred diamonds cover the paid offers that follow, and the level panel must be open
    // because bought moves are counted up on it.
    Run("give 1013 100\nshow UILevelPanel");
    FailAgain();
  }
  /// The offer keeps its price of nought, and shows the word where a paid one shows a diamond and its price.
  void ExpectFreeOffer() {
    EXPECT_EQ(UIManager::Instance().GetWindow("UIAddStep")->FindDeep<Text>("Continue1PriceTxt")->GetText(), "0");
    Run("expect UIAddStep/Continue1Btn/freeLabel Free\nexpect shown:UIAddStep/Continue1Btn/row false");
  }
  /// The moves of the level being played run out.
  void FailAgain() {
    // The failure is set directly instead of playing the moves away, so the counter still holds
    // the moves the level started with. The half second after the window opens lets it settle
    // before its buttons are tapped.
    Managers::stateManager->ChangeState(LevelState::Fail, FailReason::Step_WentOff);
    Run("until window UIAddStep\nwait 0.5\nexpect UIAddStep/TitleTxt \"Out of Moves\"");
  }
};

TEST_F(OfferTest, TheFirstOfferEverIsFreeAndClosingItGivesTheLevelUpAtOnce) {
  RunOutOfMoves();
  ExpectFreeOffer();
  Run("tap UIAddStep CloseBtn\nuntil topic Event_LevelFail\nuntil closed UIAddStep");
}

TEST_F(OfferTest, TheNextOfferInThatLevelCostsTwentyAndInALaterLevelSixteen) {
  RunOutOfMoves();
  ExpectFreeOffer();
  // Taking the free offer uses it up, and it also counts as the first purchase in this level,
  // which is why the next price is 20 and not 16.
  Run("tap UIAddStep Continue1Btn\nuntil closed UIAddStep\nwait 1");
  FailAgain();
  Run("expect UIAddStep/Continue1PriceTxt 20\nexpect shown:UIAddStep/freeLabel false");
  const int diamonds = ItemManager::Instance().GetItemCount(Item::Diamond);
  Run("tap UIAddStep Continue1Btn\nuntil closed UIAddStep\nwait 1");
  EXPECT_EQ(ItemManager::Instance().GetItemCount(Item::Diamond), diamonds - 20);

  levelNumber = 2;
  // A new level starts its count of purchases at none, but the free offer stays spent, so the
  // price is 16.
  Start(Sketch{.rows = {"0 1 2", "1 2 0"}, .moves = 3});
  Run("show UILevelPanel");
  FailAgain();
  Run("expect UIAddStep/Continue1PriceTxt 16");
}

TEST_F(OfferTest, BoughtMovesArriveOnTheCounterBeforeTheBoardTakesInputAgain) {
  RunOutOfMoves();
  Run("tap UIAddStep Continue1Btn\nuntil closed UIAddStep");
  // Three moves were left, as none was played, and the offer adds five. The manager has all eight
  // at once; only the label and the input lag behind.
  EXPECT_EQ(Managers::stepManager->LeftSteps(), 8);
  EXPECT_EQ(Managers::stateManager->State, LevelState::Gaming);
  EXPECT_FALSE(Managers::cellInputManager->AllowOperation()) << "while the counter shows the new moves";
  Run("wait 1\nexpect UILevelPanel/StepText 8");
  EXPECT_TRUE(Managers::cellInputManager->AllowOperation());
}

using QuitQuestionTest = LevelTest;

TEST_F(QuitQuestionTest, QuittingAsksTwiceAndKeepPlayingReturnsToTheLevel) {
  Start(Sketch{.rows = {"0 1 2", "1 2 0"}});
  Run("show UILevelPanel\nwait 0.5\ntap UILevelPanel SettingBtn\ntap UILevelPanel QuitBtn\nuntil window UIGameOver");
  // Waiting for the event after the window has closed makes sure that the panel has been told to
  // go on before the drawer is looked at.
  Run("wait 0.5\ntap UIGameOver NoBtn\nuntil closed UIGameOver\nuntil topic Event_ShowGameOver");
  EXPECT_FALSE(Managers::goalManager->TopUI()->IsSettingOpen()) << "keep playing closes the drawer too";
  EXPECT_EQ(Managers::stateManager->State, LevelState::Gaming);

  Run("tap UILevelPanel SettingBtn\ntap UILevelPanel QuitBtn\nuntil window UIGameOver\nwait 0.5");
  Run("tap UIGameOver YesBtn\nwait 0.5");
  EXPECT_EQ(Managers::stateManager->State, LevelState::Gaming) << "the first yes only asks again";
  // The level is left at the second yes, so the quit event is awaited here and not after the
  // first.
  Run("tap UIGameOver YesBtn\nuntil topic Event_LevelQuit\nuntil closed UIGameOver");
}

// The second question reads as a second one: its own title and words, and the drawer it came from out of sight.
TEST_F(QuitQuestionTest, TheSecondStepHasWordsOfItsOwnAndTheDrawerStaysOutOfSight) {
  levelNumber = 13;
  Start(Sketch{.rows = {"0 1 2", "1 2 0"}});
  EliminateManager::Instance().SetLastLevel(12);
  Run("show UILevelPanel\nwait 0.5\ntap UILevelPanel SettingBtn\ntap UILevelPanel QuitBtn\nuntil window UIGameOver");
  Run("wait 0.5\nexpect shown:UILevelPanel/Drawer false\nexpect UIGameOver/ribbon \"Leave the puzzle?\"");
  // Title and question exist twice in the window, one pair for each step; the first pair has to be
  // hidden as the second is shown, or they would overlap.
  Run("tap UIGameOver YesBtn\nwait 1\nexpect shown:UIGameOver/ribbon false\nexpect UIGameOver/ribbonSure \"Are you "
      "sure?\"");
  Run("expect shown:UIGameOver/question false\nexpect shown:UIGameOver/questionSure true");
  Run("expect shown:UILevelPanel/Drawer false");
  Run("tap UIGameOver NoBtn\nuntil closed UIGameOver\nexpect shown:UILevelPanel/Drawer false");
}

// The gift waits from level 10 on; the hall's open promotions sit between it and the video.
TEST_F(QuitQuestionTest, TheSecondStageOffersTheLevelGiftThenThePromotionsThenTheVideo) {
  levelNumber = 13;
  Start(Sketch{.rows = {"0 1 2", "1 2 0"}});
  EliminateManager::Instance().SetLastLevel(12);
  PromotionManager::Instance().Init(PromotionActiveType::Hall);
  const std::vector<PromotionData> gifts = ActivityItem::GetHallGifts();
  // Two are needed because the first is bought at the end while the last one's countdown is read.
  ASSERT_GE(gifts.size(), 2u) << "the shipped hall promotions";
  // Videos are offered to players short of diamonds.
  ItemManager::Instance().SetItemCount(ToInt(Item::Diamond), 10);
  Run("native video-ready true\nshow UILevelPanel\nwait 0.5\ntap UILevelPanel SettingBtn\ntap UILevelPanel QuitBtn");
  Run("until window UIGameOver\nwait 0.5\ntap UIGameOver YesBtn\nwait 1");
  const Ref<Node> row = UIManager::Instance().GetWindow("UIGameOver")->FindDeep("HorzontalGroup");
  const auto shown = [&row] {
    std::vector<std::string> names;
    // Children are taken in their order in the row, so comparing the names checks the sequence as
    // well as which icons are visible.
    for (const Ref<Node>& child : row->Children()) {
      if (child->IsActive()) names.emplace_back(child->Name());
    }
    return names;
  };
  std::vector<std::string> expected = {"LevelGiftBtn"};
  // A promotion's icon is named after its id, which is how the test finds it again below.
  for (const PromotionData& gift : gifts) expected.push_back(std::to_string(gift.id));
  expected.emplace_back("videoGroup");
  EXPECT_EQ(shown(), expected);
  EXPECT_TRUE(row->FindDeep("openBtn")->IsActive()) << "the gift of level 10 waits";

  // The shop's banner takes the promotions' place and hands it back as the shop closes.
  const auto countdown = [&row, &gifts] {
    // The icon is looked up again at each call, so the text comes from the one in the row at that
    // moment, even if the shop's visit had the icons rebuilt.
    return row->Find(std::to_string(gifts.back().id))->Find<Text>("lifeTime")->GetText();
  };
  Bus::Publish(ConstDefine::Event_ShowShopView, true);
  EXPECT_FALSE(row->Find("LevelGiftBtn")->IsActive()) << "the shop covers it";
  // This is what the shop does with the shared promotion manager: it loads its own promotions and
  // disposes of them on leaving. The window has to show the hall's icons again even so.
  PromotionManager::Instance().Init(PromotionActiveType::Shop);
  PromotionManager::Instance().Dispose();
  Bus::Publish(ConstDefine::Event_ShowShopView, false);
  EXPECT_TRUE(row->Find("LevelGiftBtn")->IsActive());
  EXPECT_EQ(shown(), expected);
  const std::string before = countdown();
  // Just over two seconds is enough for a countdown in whole seconds to change its text, wherever
  // within a second it began.
  Run("wait 2.1");
  EXPECT_NE(countdown(), before) << "the icons count down again";

  // Buying the first promotion's good takes its icon away.
  const int diamonds = ItemManager::Instance().GetItemCount(Item::Diamond);
  const GoodData good = PromotionManager::Instance().GetGoodDataByPromotion(gifts.front());
  // The payment is reported as the store would report it, by the product's id, with no tap on the
  // icon.
  Bus::Publish(ConstDefine::Event_PayCallbackReward, good.googleId);
  // Index 0 is the level gift, so index 1 is the first promotion; the others must keep their
  // order.
  expected.erase(expected.begin() + 1);
  EXPECT_EQ(shown(), expected);
  EXPECT_EQ(ItemManager::Instance().GetItemCount(Item::Diamond), diamonds + good.rewards[0].count) << "granted once";
}

using LevelWonTest = LevelTest;

TEST_F(LevelWonTest, TheCountersRiseFromBeforeTheRewardToWhatIsOwned) {
  Start(Sketch{.rows = {"0 1 2", "1 2 0"}});
  // As if the first level had been won: it pays a diamond and a ticket.
  EliminateManager::Instance().SetLastLevel(1);
  Run("give 1013 5\ngive 1014 1");
  const int diamonds = ItemManager::Instance().GetItemCount(Item::Diamond);
  const int tickets = ItemManager::Instance().GetItemCount(Item::Ticket);
  Run("show UIReward\nwait 0.1");
  Node& window = UIManager::Instance().GetWindow("UIReward")->GetNode();
  EXPECT_EQ(window.Get<Animator>()->CurrentState(), "enter");
  EXPECT_EQ(window.FindDeep("ri")->LocalScale(), Vec3(1.3f)) << "the heroine stands larger than the screen";
  Run("wait 0.9");
  // The reward already counts as owned, so the counters start one lower: with 5 diamonds and 1
  // ticket they would show 4 and 0.
  Run(fmt::format("expect UIReward/TopDiamondTxt {}\nexpect UIReward/TopTicketTxt {}", diamonds - 1, tickets - 1));
  Run("tap UIReward ContinueBtn\nwait 1.4");
  Run(fmt::format("expect UIReward/TopDiamondTxt {}\nexpect UIReward/TopTicketTxt {}", diamonds, tickets));
  EXPECT_EQ(window.FindDeep<Animator>("roleArea")->CurrentState(), "stay");
  // The two checks of the animator lie 0.2 s apart, around the moment the counters finish; longer
  // waits before them would miss the "stay" state.
  Run("wait 0.2");
  EXPECT_EQ(window.FindDeep<Animator>("roleArea")->CurrentState(), "exit") << "she leaves as the counters settle";
}

/// The whole road to the window, so that it knows the level just won.
using LevelWonRoadTest = Drive::GameTest;

TEST_F(LevelWonRoadTest, TheDiamondLabelSaysWhatTheLevelPaid) {
  struct Case {
    int level;
    int paid;
  };
  for (const auto& [level, paid] : {Case{1, 1}, Case{3, 2}}) {
    Run(fmt::format("level {}\nplay\nuntil window UIReward\nwait 1", level));
    // By now the win has been paid, so the amount before it is found by subtracting: with 12 owned
    // after level 3, the counter starts at 10 and the label reads +2.
    const int diamonds = ItemManager::Instance().GetItemCount(Item::Diamond);
    Run(fmt::format("expect UIReward/TopDiamondTxt {}", diamonds - paid));
    const auto window = UIManager::Instance().GetWindow("UIReward");
    EXPECT_TRUE(window->GetNode().FindDeep("Desc1")->IsActive()) << level;
    Run(fmt::format("expect UIReward/Desc1/amount +{}", paid));
    // The wait lets the window leave, so that the next turn of the loop does not take this one for
    // its own.
    Run("tap UIReward ContinueBtn\nwait 2.5");
  }
}

}  // namespace
}  // namespace Zorvik

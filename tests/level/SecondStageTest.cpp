/*
 * Plays through the second stage of the out-of-moves offer and of the quit question, checking both
 * their layout and what they sell. Helpers bring a level to either window by script, and the tests
 * then tap its buttons and compare diamonds, moves and the level's state. In the out-of-moves
 * tests the first offer is free and has to be used up before a paid one can be checked.
 */
#include "economy/items/ItemManager.h"
#include "economy/promotions/ActivityItem.h"
#include "economy/promotions/PromotionManager.h"
#include "engine/ui/canvas/Canvas.h"
#include "level/EliminateManager.h"
#include "match3/rules/turn/LevelStateManager.h"
#include "match3/rules/turn/StepManager.h"
#include "support/game/LevelTest.h"
#include "ui/window/UIManager.h"

namespace Zorvik {
namespace {

/// What the second stage of the out-of-moves offer and of the quit question sell: moves, a video and promotions.
class SecondStageTest : public LevelTest {
protected:
  static Sketch Board() { return {.rows = {"0 1 2", "1 2 0"}, .moves = 3}; }

  static int Diamonds() { return ItemManager::Instance().GetItemCount(Item::Diamond); }
  void RunOutOfMoves() {
    // Fails the level through its state instead of playing the moves out, so it works at whatever
    // count the level stands.
    Managers::stateManager->ChangeState(LevelState::Fail, FailReason::Step_WentOff);
    Run("until window UIAddStep\nwait 0.5");
  }
  /// The quit question's second stage, with a video on offer to a player short of diamonds.
  void AskTwiceToQuit() {
    // Has to be set before Start, which builds the level.
    levelNumber = 13;
    Start(Board());
    EliminateManager::Instance().SetLastLevel(12);
    // The promotions and the diamonds are in place before the window opens, so that its offers can
    // draw on them.
    PromotionManager::Instance().Init(PromotionActiveType::Hall);
    ItemManager::Instance().SetItemCount(ToInt(Item::Diamond), 10);
    Run("native video-ready true\nshow UILevelPanel\nwait 0.5\ntap UILevelPanel SettingBtn\ntap UILevelPanel QuitBtn");
    // The first tap on YesBtn only brings the second stage; the level is not left.
    Run("until window UIGameOver\nwait 0.5\ntap UIGameOver YesBtn\nwait 1");
  }
  /// The row of what keeps a player lies inside the window's panel, under its title and clear of the button nearest to
  /// it, not hanging unexplained under the panel.
  static void ExpectGiftsInThePanel(std::string_view windowName, std::string_view button) {
    const Ref<Node> window = UIManager::Instance().GetWindow(windowName)->GetNode();
    const Rect panel = OnScreen(*window->FindDeep("panel"));
    const Rect gifts = OnScreen(*window->FindDeep("HorzontalGroup"));
    // The overlap equals the row itself only if no part of it sticks out of the panel.
    EXPECT_EQ(panel.Intersect(gifts), gifts) << windowName;
    // Screen y grows upwards here, so the row's top edge must stay below the title's bottom edge.
    EXPECT_LT(gifts.max.y, OnScreen(*window->FindDeep("giftsTitle")).min.y) << windowName;
    EXPECT_TRUE(gifts.Intersect(OnScreen(*window->FindDeep(button))).IsEmpty()) << windowName;
  }
  // Converts two opposite corners and sorts them by axis, so min stays below max even if the
  // conversion flips an axis.
  static Rect OnScreen(Node& node) {
    const Rect area = node.Rect().LocalRect();
    const Vec2 a = Canvas::LocalToScreen(node, area.min), b = Canvas::LocalToScreen(node, area.max);
    return {glm::min(a, b), glm::max(a, b)};
  }
};

TEST_F(SecondStageTest, BothSecondStagesHoldTheirGiftsInsideThePanelUnderATitle) {
  AskTwiceToQuit();
  ExpectGiftsInThePanel("UIGameOver", "YesBtn");
  // Answering no returns to the same level, which can then run out of moves.
  Run("tap UIGameOver NoBtn\nuntil closed UIGameOver\ngive 1013 100");
  RunOutOfMoves();
  Run("tap UIAddStep Continue1Btn\nuntil closed UIAddStep\nwait 1");  // the first offer ever is free
  // The same level fails again, now with the free offer used up.
  RunOutOfMoves();
  Run("tap UIAddStep CloseBtn\nwait 1");
  ExpectGiftsInThePanel("UIAddStep", "Continue2Btn");
}

TEST_F(SecondStageTest, RefusingAPaidOfferOnceOffersTheSameMovesAgainAtThePrice) {
  Start(Board());
  Run("give 1013 100\nshow UILevelPanel");
  RunOutOfMoves();
  Run("tap UIAddStep Continue1Btn\nuntil closed UIAddStep\nwait 1");  // the first offer ever is free
  RunOutOfMoves();

  // Closing the first stage opens the second. The free offer counts as a purchase, so the price is
  // 20 and not the 16 of a first one.
  Run("tap UIAddStep CloseBtn\nwait 0.5\nexpect UIAddStep/Continue2PriceTxt 20");
  EXPECT_EQ(Managers::stateManager->State, LevelState::Fail) << "the first refusal only asks again";
  // Both counts are read after the refusal and just before the purchase, so the differences belong
  // to the purchase alone.
  const int diamonds = Diamonds();
  const int moves = Managers::stepManager->LeftSteps();
  Run("tap UIAddStep Continue2Btn\nuntil closed UIAddStep");
  EXPECT_EQ(Diamonds(), diamonds - 20);
  EXPECT_EQ(Managers::stepManager->LeftSteps(), moves + 5);
  EXPECT_EQ(Managers::stateManager->State, LevelState::Gaming);
}

TEST_F(SecondStageTest, TheSecondOfferIsNotTakenWithoutTheDiamonds) {
  Start(Board());
  Run("give 1013 100\nshow UILevelPanel");
  RunOutOfMoves();
  Run("tap UIAddStep Continue1Btn\nuntil closed UIAddStep\nwait 1");
  RunOutOfMoves();
  // One diamond short of the price of 20.
  ItemManager::Instance().SetItemCount(ToInt(Item::Diamond), 19);
  Run("tap UIAddStep CloseBtn\nwait 0.5\ntap UIAddStep Continue2Btn\nwait 0.5");
  EXPECT_EQ(Diamonds(), 19);
  EXPECT_EQ(Managers::stateManager->State, LevelState::Fail);
  // The window stays up and the level stays failed, so the player can still choose.
  EXPECT_TRUE(UIManager::Instance().IsShowWindow("UIAddStep"));
}

TEST_F(SecondStageTest, AVideoWatchedAtTheQuitQuestionPaysADiamondAndAClosedOneNothing) {
  AskTwiceToQuit();
  // A video that fails pays nothing and leaves the button usable, as the next run taps it again.
  Run("native video failure\ntap UIGameOver AdBtn\nwait 2");
  EXPECT_EQ(Diamonds(), 10);
  Run("native video success\ntap UIGameOver AdBtn\nwait 2");
  EXPECT_EQ(Diamonds(), 11);
  EXPECT_EQ(Managers::stateManager->State, LevelState::Gaming) << "the question still waits for its answer";
}

TEST_F(SecondStageTest, APromotionIconAtTheQuitQuestionOpensItsOffer) {
  AskTwiceToQuit();
  const std::vector<PromotionData> gifts = ActivityItem::GetHallGifts();
  ASSERT_FALSE(gifts.empty()) << "the shipped hall promotions";
  // The icon's node is named after the promotion's id, so the list also tells which one to tap.
  Run(fmt::format("tap UIGameOver {}/icon\nwait 0.5", gifts.front().id));
  // Which of the two windows opens depends on the promotion that comes first, so either will do.
  EXPECT_TRUE(UIManager::Instance().IsShowWindow("PromotionPopWindPackView") ||
              UIManager::Instance().IsShowWindow("PromotionPopWindGemsView"));
}

}  // namespace
}  // namespace Zorvik

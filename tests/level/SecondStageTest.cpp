#include "economy/items/ItemManager.h"
#include "economy/promotions/ActivityItem.h"
#include "economy/promotions/PromotionManager.h"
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
    Managers::stateManager->ChangeState(LevelState::Fail, FailReason::Step_WentOff);
    Run("until window UIAddStep\nwait 0.5");
  }
  /// The quit question's second stage, with a video on offer to a player short of diamonds.
  void AskTwiceToQuit() {
    levelNumber = 13;
    Start(Board());
    EliminateManager::Instance().SetLastLevel(12);
    PromotionManager::Instance().Init(PromotionActiveType::Hall);
    ItemManager::Instance().SetItemCount(ToInt(Item::Diamond), 10);
    Run("native video-ready true\nshow UILevelPanel\nwait 0.5\ntap UILevelPanel SettingBtn\ntap UILevelPanel QuitBtn");
    Run("until window UIGameOver\nwait 0.5\ntap UIGameOver YesBtn\nwait 1");
  }
};

TEST_F(SecondStageTest, RefusingAPaidOfferOnceOffersTheSameMovesAgainAtThePrice) {
  Start(Board());
  Run("give 1013 100\nshow UILevelPanel");
  RunOutOfMoves();
  Run("tap UIAddStep Continue1Btn\nuntil closed UIAddStep\nwait 1");  // the first offer ever is free
  RunOutOfMoves();

  Run("tap UIAddStep CloseBtn\nwait 0.5\nexpect UIAddStep/Continue2PriceTxt 20");
  EXPECT_EQ(Managers::stateManager->State, LevelState::Fail) << "the first refusal only asks again";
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
  ItemManager::Instance().SetItemCount(ToInt(Item::Diamond), 19);
  Run("tap UIAddStep CloseBtn\nwait 0.5\ntap UIAddStep Continue2Btn\nwait 0.5");
  EXPECT_EQ(Diamonds(), 19);
  EXPECT_EQ(Managers::stateManager->State, LevelState::Fail);
  EXPECT_TRUE(UIManager::Instance().IsShowWindow("UIAddStep"));
}

TEST_F(SecondStageTest, AVideoWatchedAtTheQuitQuestionPaysADiamondAndAClosedOneNothing) {
  AskTwiceToQuit();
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
  Run(fmt::format("tap UIGameOver {}/icon\nwait 0.5", gifts.front().id));
  EXPECT_TRUE(UIManager::Instance().IsShowWindow("PromotionPopWindPackView") ||
              UIManager::Instance().IsShowWindow("PromotionPopWindGemsView"));
}

}  // namespace
}  // namespace Zorvik

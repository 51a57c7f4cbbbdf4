/*
 * Checks the gift that falls due with each ten levels, first by asking LevelGiftManager about a
 * given level and then through the hall's button, its pop-up and the reward window. Progress,
 * waiting gifts and the next level number are all measured against the saved number of gifts
 * opened, so the expected values shift as a test opens them.
 */
#include "drive/Roads.h"
#include "economy/gifts/LevelGiftManager.h"
#include "economy/items/ItemManager.h"
#include "engine/ui/text/Text.h"
#include "level/EliminateManager.h"
#include "support/game/GameTest.h"
#include "ui/window/BaseWindow.h"
#include "ui/window/UIManager.h"

namespace Zorvik {
namespace {

class LevelGiftTest : public Drive::GameTest {
protected:
  void SetUp() override { Drive::FinishLoading(Game()); }
  static LevelGiftManager& Gifts() { return LevelGiftManager::Instance(); }
  /// The hall's level gift button, in a game started again after the given level was won.
  Ref<Node> HallButtonAfter(int level) {
    // The level is recorded directly instead of being played, and before the restart, so that the
    // hall is entered with it already in place.
    EliminateManager::Instance().SetLastLevel(level);
    Run("restart");
    Drive::FinishLoading(Game());
    // The sign-in window does not have to come up; when it does, it is closed so that later taps
    // reach the hall.
    if (UI::UIManager::Instance().IsShowWindow("SignView")) UI::UIManager::Instance().CloseWindow("SignView");
    Run("wait 1");
    return UI::UIManager::Instance().GetWindow("HallView")->FindDeep("levelGiftBtn");
  }
};

TEST_F(LevelGiftTest, ProgressFollowsTheLevelAboutToBePlayed) {
  struct Case {
    int level;
    float progress;
    int waiting;
  };
  // With no gift opened yet, level 7 fills 7/10 of the bar. From 10 on the bar stays full while
  // gifts wait, and 35 has three waiting, for 10, 20 and 30.
  for (const Case& c : {Case{0, 0, 0}, Case{7, 0.7f, 0}, Case{9, 0.9f, 0}, Case{10, 1, 1}, Case{35, 1, 3}}) {
    EXPECT_FLOAT_EQ(Gifts().ProgressAt(c.level), c.progress) << c.level;
    EXPECT_EQ(Gifts().WaitingAt(c.level), c.waiting) << c.level;
  }
  EXPECT_EQ(Gifts().GetNextLevelNum(), 10);
  EXPECT_EQ(Gifts().RemainingAt(7), 3);
  // At exactly 10 the count already runs towards 20, so 10 remain and not 0.
  EXPECT_EQ(Gifts().RemainingAt(10), 10);
}

TEST_F(LevelGiftTest, EachWaitingGiftOpensOnceAndTheCountIsSaved) {
  for (int opened = 1; opened <= 3; ++opened) {
    EXPECT_FLOAT_EQ(Gifts().ProgressAt(35), 1);
    Gifts().OpenGiftAt(35);
    EXPECT_EQ(Gifts().CurGetNum(), opened);
  }
  // Three opened gifts use up 30 levels, which leaves 35 five levels into the next ten.
  EXPECT_FLOAT_EQ(Gifts().ProgressAt(35), 0.5f);
  Gifts().OpenGiftAt(35);
  EXPECT_EQ(Gifts().CurGetNum(), 3) << "nothing was waiting";
  Run("expect save:levelGift.giftGetNumber 3");
  EXPECT_EQ(Gifts().GetNextLevelNum(), 40);
  Run("restart");
  Drive::FinishLoading(Game());
  EXPECT_EQ(Gifts().CurGetNum(), 3);
}

TEST_F(LevelGiftTest, TheHallsButtonCarriesTheWidget) {
  const Ref<Node> button = HallButtonAfter(2);
  ASSERT_TRUE(button->IsActive());
  EXPECT_EQ(button->FindDeep<Text>("canotOpenText")->GetText(), "puzzle 10");
  Run("tap HallView popWindowBtn\nwait 0.5");
  const auto popUp = UI::UIManager::Instance().GetWindow<UI::BaseWindow>("LevelGiftPopView");
  ASSERT_TRUE(popUp && popUp->IsVisible());
  EXPECT_EQ(popUp->FindDeep<Text>("content")->GetText(), "Win puzzle <color=#C869B8>10</color> to open.");
  EXPECT_EQ(popUp->UiType.uiShowAnim, UI::UIShowAnim::Pop) << "it grows in";
  EXPECT_EQ(popUp->UiType.uiCloseAnim, UI::UICloseAnim::Push);
}

TEST_F(LevelGiftTest, AWaitingGiftOpensFromTheHallOnceAndTheBarStartsAgain) {
  const Ref<Node> button = HallButtonAfter(10);
  ASSERT_TRUE(button->FindDeep("openBtn")->IsActive()) << "level 11 is about to be played";
  const int diamonds = ItemManager::Instance().GetItemCount(Item::Diamond);
  Run("tap HallView openBtn\nwait 0.5");
  EXPECT_TRUE(UI::UIManager::Instance().IsShowWindow("RewardView"));
  EXPECT_EQ(Gifts().CurGetNum(), 1);
  Run("expect save:levelGift.giftGetNumber 1");
  EXPECT_EQ(ItemManager::Instance().GetItemCount(Item::Diamond), diamonds + 20) << "the gift's fixed diamonds";
  EXPECT_FALSE(button->FindDeep("openBtn")->IsActive());
  EXPECT_EQ(button->FindDeep<Text>("canotOpenText")->GetText(), "puzzle 20");
}

}  // namespace
}  // namespace Zorvik

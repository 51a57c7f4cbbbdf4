/*
 * Drives the start window as a player would, by taps and waits, and reads the bubbles over the
 * locked boosters. The steps build on each other: each tap finds the bubbles as the one before
 * left them.
 */
#include "engine/ui/text/Text.h"
#include "support/game/GameTest.h"
#include "ui/window/UIManager.h"

namespace Zorvik {
namespace {

/// The pre-level boosters are locked in the first levels, and a tap on one says from which level it is offered.
class LockedBoosterTest : public Drive::GameTest {
protected:
  // The ticket tip stands between the hall's game button and UIStart, so it has to be played
  // through first.
  void SetUp() override {
    Run("hall\ntap HallView gameBtn\nuntil window TicketTipView\nwait 0.5\ntap TicketTipView playBtn");
    Run("until window UIStart\nwait 1");
  }
  // UIStart must be open. The bubble is looked up by name on each call, and its active flag tells
  // whether it shows.
  static Node& Bubble(int slot) {
    return *UIManager::Instance().FindWindow("UIStart")->FindDeep(fmt::format("prop{}", slot))->Find("bubble");
  }
};

TEST_F(LockedBoosterTest, OneBubbleAtATimeSaysWhenItsBoosterUnlocksAndGoesBySecondTapOrByItself) {
  Run("tap UIStart prop0");
  ASSERT_TRUE(Bubble(0).IsActive());
  EXPECT_EQ(Bubble(0).Find<Text>("text")->GetText(), "Unlock in level 15");

  Run("tap UIStart prop2");
  EXPECT_FALSE(Bubble(0).IsActive()) << "another booster's tap puts it away";
  ASSERT_TRUE(Bubble(2).IsActive());
  EXPECT_EQ(Bubble(2).Find<Text>("text")->GetText(), "Unlock in level 25");

  Run("tap UIStart prop2");
  EXPECT_FALSE(Bubble(2).IsActive()) << "a second tap";

  Run("tap UIStart prop1\nwait 1");
  EXPECT_TRUE(Bubble(1).IsActive());
  // Still there after 1 s and gone after about 2.5 s, so its time runs out in between.
  Run("wait 1.5");
  EXPECT_FALSE(Bubble(1).IsActive()) << "it goes by itself";
}

}  // namespace
}  // namespace Zorvik

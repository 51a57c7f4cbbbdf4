/*
 * Publishes level events by hand and checks what the level manager does to the player's items. The
 * manager is started once for each test, after the services are launched, and from then on it
 * answers a victory or a level's end through the bus. The level that a victory counts for is the
 * one prepared last, so it is set before the event is published.
 */
#include <gmock/gmock.h>

#include "core/ConstDefine.h"
#include "core/config/ConfigManager.h"
#include "economy/items/ItemManager.h"
#include "level/EliminateManager.h"
#include "level/windows/UIReward.h"
#include "support/engine/LogCapture.h"
#include "support/game/ServicesTest.h"

namespace Zorvik {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

class LevelEventsTest : public Drive::ServicesTest {
protected:
  void SetUp() override {
    Launch();
    Levels().Init();
  }
  static EliminateManager& Levels() { return EliminateManager::Instance(); }
  static ItemManager& Items() { return ItemManager::Instance(); }
};

TEST_F(LevelEventsTest, AWonLevelPaysATicketAndItsGiftWithItsRowAndTheFirstLevelAlsoADiamond) {
  struct Case {
    int level;
    int diamonds;
    int tickets;
  };
  for (const Case& win : {Case{1, 1, 1}, Case{2, 2, 1}, Case{10, 5, 1}, Case{5000, 0, 0}}) {
    // The balances are read anew in each turn, since the earlier wins stay in the purse and only
    // the difference belongs to this level. Level 5000 pays nothing at all, not even the ticket.
    const int diamonds = Items().GetItemCount(Item::Diamond);
    const int tickets = Items().GetItemCount(Item::Ticket);
    Levels().SetPrepareLevel(win.level);
    Bus::Publish(ConstDefine::Event_LevelVictory, 0);
    EXPECT_EQ(Items().GetItemCount(Item::Diamond) - diamonds, win.diamonds) << win.level;
    EXPECT_EQ(Items().GetItemCount(Item::Ticket) - tickets, win.tickets) << win.level;
  }
  // The reward window counts up the same diamonds, and no row names a gift that is missing.
  LogCapture log;
  for (const auto& [level, row] : ConfigManager::Instance().EliminateLevelDataDict) {
    EXPECT_EQ(UI::UIReward::RewardDiamonds(level), row.type == 1 ? 5 : 2) << level;
  }
  EXPECT_THAT(log.Take(), Not(Contains(HasSubstr("giftData"))));
}

TEST_F(LevelEventsTest, OnlyTheLastBoosterMadeFreeIsTakenBackAtTheLevelsEnd) {
  Levels().SetMagicPropInfinite(0);
  // The manager remembers one free booster, and this call replaces the hammer with the cross.
  Levels().SetMagicPropInfinite(1);
  EXPECT_TRUE(Items().IsInfinite(Item::Hammer));
  EXPECT_TRUE(Items().IsInfinite(Item::Cross));
  Bus::Publish(ConstDefine::Event_LevelEnd, 0);
  EXPECT_TRUE(Items().IsInfinite(Item::Hammer)) << "until the next level starts";
  EXPECT_FALSE(Items().IsInfinite(Item::Cross));
}

TEST_F(LevelEventsTest, AVideoAtTheStartGivesOneExtraPieceHoweverOftenItIsSent) {
  Levels().SendBoosterAdRewardProp();
  Levels().SendBoosterAdRewardProp();
  int pieces = 0;
  // The pieces are added up over all slots, so the test holds whichever slot the gift falls in.
  for (const auto& [slot, count] : Levels().BoosterAdRewardPropDict) pieces += count;
  EXPECT_EQ(pieces, 1);
}

TEST_F(LevelEventsTest, ASecondStartOfTheManagerListensOnce) {
  // SetUp has already started the manager. Were the listener added twice, the victory below would
  // pay two tickets, and a single Dispose might leave one of them listening.
  Levels().Init();
  const int tickets = Items().GetItemCount(Item::Ticket);
  Levels().SetPrepareLevel(2);
  Bus::Publish(ConstDefine::Event_LevelVictory, 0);
  EXPECT_EQ(Items().GetItemCount(Item::Ticket), tickets + 1);
  Levels().Dispose();
  Bus::Publish(ConstDefine::Event_LevelVictory, 0);
  EXPECT_EQ(Items().GetItemCount(Item::Ticket), tickets + 1);
}

}  // namespace
}  // namespace Zorvik

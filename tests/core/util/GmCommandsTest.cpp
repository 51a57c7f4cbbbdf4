/*
 * Sends debug commands to a launched game and reads their effect from the item counts.
 */
#include "core/util/GameUtils.h"
#include "economy/items/ItemManager.h"
#include "support/game/ServicesTest.h"

namespace Zorvik {
namespace {

using GmCommandsTest = Drive::ServicesTest;

TEST_F(GmCommandsTest, ItemCommandsAddAndSet) {
  Launch();
  ItemManager& items = ItemManager::Instance();
  // Read rather than assumed, because #666 adds 999 to whatever the player already holds.
  const int tickets = items.GetItemCount(Item::Ticket);
  GameUtils::HandleGmCommond("#666");
  EXPECT_EQ(items.GetItemCount(Item::Diamond), 999) << "the player had no diamonds";
  EXPECT_EQ(items.GetItemCount(Item::Ticket), tickets + 999);
  // Adds to the 999 diamonds from above, making 1049, whereas setItem below replaces the old
  // count.
  GameUtils::HandleGmCommond("#addItem_1013_50");
  EXPECT_EQ(items.GetItemCount(Item::Diamond), 1049);
  GameUtils::HandleGmCommond("#setItem_1014_7");
  EXPECT_EQ(items.GetItemCount(Item::Ticket), 7);
  GameUtils::HandleGmCommond("addItem_1014_5");
  GameUtils::HandleGmCommond("#gift_3");
  EXPECT_EQ(items.GetItemCount(Item::Ticket), 7) << "text without # and the gift command change nothing";
}

}  // namespace
}  // namespace Zorvik

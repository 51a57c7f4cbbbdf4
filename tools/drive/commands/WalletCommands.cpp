/*
 * Reports diamonds, tickets and lives, and registers the commands that add items and lives. The
 * fields read as 0 until the save is loaded, while the commands wait for the loading to end before
 * they reach a manager.
 */
#include "core/save/DataManager.h"
#include "drive/Registry.h"
#include "drive/Roads.h"
#include "economy/items/ItemManager.h"
#include "economy/lives/HeartManager.h"

namespace Drive {
namespace {

using namespace Zorvik;

bool IsLoaded() {
  return DataManager::Exists() && DataManager::Instance().IsLoaded();
}

int CountOf(Item item) {
  return IsLoaded() ? ItemManager::Instance().GetItemCount(item) : 0;
}

const StateField kDiamonds("diamonds", [] { return CountOf(Item::Diamond); });
const StateField kTickets("tickets", [] { return CountOf(Item::Ticket); });
const StateField kLives("lives", [] { return IsLoaded() ? HeartManager::Instance().HeartNum() : 0; });

const Command kGive("give", "ITEM COUNT", [](Driver& driver, Arguments& arguments) {
  FinishLoading(driver);
  // Read before the call below, since C++ leaves the order of a call's arguments open and the item
  // comes before its count.
  const int itemId = arguments.Int();
  ItemManager::Instance().AddItemCount(itemId, arguments.Int(), ItemChangeReason::None);
});

const Command kGiveLives("give lives", "COUNT", [](Driver& driver, Arguments& arguments) {
  FinishLoading(driver);
  HeartManager::Instance().AddHeartNum(arguments.Int());
});

}  // namespace
}  // namespace Drive

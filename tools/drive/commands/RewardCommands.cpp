#include "core/util/GlobalFunction.h"
#include "drive/Registry.h"
#include "drive/Roads.h"
#include "economy/items/ItemChangeReason.h"

namespace Drive {
namespace {

using namespace Zorvik;

// Opens the reward window as the game's own callers do, with pairs of an item and its count.
const Command kReward("reward", "ITEM COUNT [ITEM COUNT...]", [](Driver& driver, Arguments& arguments) {
  FinishLoading(driver);
  OrderedMap<int, int> rewards;
  while (!arguments.IsEmpty()) {
    const int itemId = arguments.Int();
    rewards[itemId] += arguments.Int();
  }
  GlobalFunction::ShowGiftBox(rewards, true, ItemChangeReason::Reward);
});

const Command kRewardGift("reward gift", "GIFT", [](Driver& driver, Arguments& arguments) {
  FinishLoading(driver);
  GlobalFunction::ShowGiftBox(arguments.Int(), true, ItemChangeReason::Reward);
});

}  // namespace
}  // namespace Drive

#include "core/resource/RTexture.h"
#include "core/util/GlobalFunction.h"
#include "drive/Registry.h"
#include "drive/Roads.h"
#include "economy/gifts/GiftBoxOpenView.h"
#include "economy/items/ItemChangeReason.h"
#include "ui/window/UIManager.h"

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

// The opened gift box as a sign-in milestone shows it; it only lists, the milestone grants.
const Command kOpenGiftBox("open-gift-box", "ITEM COUNT [ITEM COUNT...]", [](Driver& driver, Arguments& arguments) {
  FinishLoading(driver);
  const auto view = UI::UIManager::Instance().ShowWindow<UI::GiftBoxOpenView>("GiftBoxOpenView", UI::UILayer::Popup);
  view->SetGiftBoxImg(RTexture::Instance().LoadSprite("gift_violet"));
  while (!arguments.IsEmpty()) {
    const int itemId = arguments.Int();
    view->ShowGiftOpenRewardItems(itemId, arguments.Int());
  }
});

}  // namespace
}  // namespace Drive

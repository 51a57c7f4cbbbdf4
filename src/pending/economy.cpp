// Definitions that the rest of the game links against until this feature lands. Each is replaced by
// the real one in the feature's own folder, and this file goes when it is empty.

#include "economy/gifts/LevelGiftManager.h"
#include "economy/rewards/AdPopBoxView.h"
#include "economy/rewards/ItemFlyView.h"
#include "economy/rewards/RewardView.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace Zorvik {

void LevelGiftManager::LoadServer() {}

void LevelGiftManager::SaveServerData() {}

}  // namespace Zorvik

namespace Zorvik::UI {

void AdPopBoxView::SetAdPopBoxType(AdPopBoxType type) {}

void ItemFlyView::Fly(int itemId, Vec3 startPos, Vec3 targetPos, float scale, Owner owner,
                      std::function<void()> onComplate) {}

void ItemFlyView::Fly(int itemId, Vec3 startPos, float scale, Owner owner, std::function<void()> onComplate) {}

void RewardView::SetAutoClick(bool isClick) {}

void RewardView::SetShowReason(ShowRewardViewReason reason) {}

void RewardView::ShowGiftBox(const GoodData& good, bool isRightNow, ItemChangeReason reason) {}

void RewardView::ShowGiftBox(const OrderedMap<int, int>& rewards, bool isRightNow, ItemChangeReason reason) {}

void RewardView::ShowGiftBox(int giftId, bool isRightNow, ItemChangeReason reason) {}

}  // namespace Zorvik::UI

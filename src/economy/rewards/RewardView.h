#pragma once

#include "core/util/GlobalFunction.h"
#include "ui/window/BaseWindow.h"

namespace Zorvik::UI {

class RewardView final : public BaseWindow {
public:
  void ShowGiftBox(const GoodData& good, bool isRightNow, ItemChangeReason reason);
  void ShowGiftBox(const OrderedMap<int, int>& rewards, bool isRightNow, ItemChangeReason reason);
  void ShowGiftBox(int giftId, bool isRightNow, ItemChangeReason reason);
  void SetAutoClick(bool isClick);
  void SetShowReason(ShowRewardViewReason reason);
};

}  // namespace Zorvik::UI

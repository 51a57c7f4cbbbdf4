#pragma once

#include <deque>
#include <vector>

#include "core/config/RewardObject.h"
#include "core/util/GlobalFunction.h"
#include "ui/window/BaseWindow.h"

namespace Engine {
class SkeletonGraphic;
class Text;
}  // namespace Engine

namespace Zorvik::UI {

/// Grants a bundle the moment it is given, shows it bursting out of a gift box, and on a tap flies every reward to its
/// counter. The counters hear of the new counts when the icons land. A bundle given while another is shown waits its
/// turn, and is granted on its own.
class RewardView final : public BaseWindow {
public:
  void ShowGiftBox(const GoodData& good, bool isRightNow, ItemChangeReason reason);
  void ShowGiftBox(const OrderedMap<int, int>& rewards, bool isRightNow, ItemChangeReason reason);
  void ShowGiftBox(int giftId, bool isRightNow, ItemChangeReason reason);
  void SetAutoClick(bool isClick);
  void SetShowReason(ShowRewardViewReason reason);

  /// Where the cell at `index` of a row of `rowSize` cells, in row `row` of `rows`, comes to rest. Row 0 is the lowest.
  static Vec3 CellTarget(int index, int rowSize, int row, int rows);

protected:
  void Init() override;
  void OnShow() override;
  void OnClose() override;

private:
  /// One call's rewards, with what is to follow them.
  struct Bundle {
    std::vector<RewardObject> rewards;
    ShowRewardViewReason reason = ShowRewardViewReason::None;
    bool isAutoClick = false;
  };

  void Grant(std::vector<RewardObject> rewards, bool isRightNow, ItemChangeReason reason);
  void Present(Bundle bundle, bool isRightNow);
  /// A finished bundle is announced, and followed by what its reason asks for, as the window closes or as the next
  /// bundle takes its place.
  static void AnnounceFinished(ShowRewardViewReason reason);
  static void FollowUp(ShowRewardViewReason reason);
  void CreateRewards();
  void ShowBoxEntry();
  void ShowGiftBoxExitAnimation();
  void OnRewardClick();
  void FlyRewards();
  Vec3 FlightTarget(int itemId) const;
  void OnRewardsLanded();

  Ref<Node> rewardBtn_;
  Ref<Node> itemTemlate_;
  Ref<Node> rewardContent_;
  Ref<Node> topObject_;
  Ref<Text> currentLevelText_;
  Ref<Node> diamondPoint_;
  Ref<Node> ticketPoint_;
  Ref<Node> elimatePoint_;
  Ref<SkeletonGraphic> giftSkeleton_;

  std::vector<RewardObject> rewardObjectList_;
  std::vector<std::pair<RewardObject, Ref<Node>>> rewardList_;
  /// Bundles given while this one was showing.
  std::deque<Bundle> waitingBundles_;
  /// The reason given for the bundle that comes next.
  ShowRewardViewReason nextReason_ = ShowRewardViewReason::None;
  bool isShowReward_ = false;
  bool isBtnClick_ = false;
  bool isCanClose_ = false;
  bool isFlying_ = false;
  bool isAutoClick_ = false;
  /// The last `ShowGiftBox` had to wait its turn, so its auto-tap waits too.
  bool isLastBundleWaiting_ = false;
  ShowRewardViewReason mShowReason_ = ShowRewardViewReason::None;
};

}  // namespace Zorvik::UI

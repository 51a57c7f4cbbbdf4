/*
 * Helpers that keep no state of their own: they roll a gift's rewards from the configuration, turn
 * counts into label text, place scroll views, and find or reset nodes.
 * `GetScrollViewNormalizedPosition` has a gate: `FaultOf` looks the view over first, and the
 * arithmetic after it relies on the content, parent, first child and layout found there. A null
 * label or node ends its helper quietly, while a scroll view at fault is logged.
 */
#include "core/util/GameUtils.h"

#include <algorithm>

#include "core/config/ConfigManager.h"
#include "economy/items/Item.h"
#include "engine/base/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/Time.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/layout/LinearLayout.h"
#include "engine/ui/text/Text.h"

namespace Zorvik::GameUtils {
namespace {

constexpr int kMinutesPerLifeItem = 15;
constexpr int kLifeItemsPerHour = 4;

/// Why the entries of this scroll view cannot be measured; empty when they can.
std::string_view FaultOf(const ScrollRect& scrollView) {
  // The order counts, as the later tests follow pointers that the first has found present. A view
  // that scrolls along neither axis passes.
  const Ref<Node>& content = scrollView.Content();
  if (!content || !content->Parent()) return "ScrollView的Content或Viewport为空";
  if (content->ChildCount() == 0) return "the scroll view's content has no child";
  if (!content->Child(0).HasRect()) return "the scroll view's first entry has no rectangle";
  if (scrollView.IsHorizontal() && scrollView.IsVertical())
    return "暂时不考虑ScrollView的vertical、horizontal同时勾选的情况";
  if (scrollView.IsHorizontal() && !content->Get<HorizontalLayout>())
    return "the scroll view's content has no horizontal layout";
  if (scrollView.IsVertical() && !content->Get<VerticalLayout>())
    return "the scroll view's content has no vertical layout";
  return {};
}

}  // namespace

std::vector<RewardObject> GetGiftRewards(int giftId) {
  const GiftData gift = ConfigManager::Instance().giftDataDic.ValueOr(giftId);
  std::vector<RewardObject> pool(gift.randomRewards.begin(), gift.randomRewards.end());
  int total = 0;
  for (const RewardObject& candidate : pool) total += candidate.weight;

  // Draws without putting back: a drawn candidate leaves the pool and takes its weight out of
  // `total`. The loop ends early once no weight is left, so a short pool gives fewer random
  // rewards than `randomNum`.
  std::vector<RewardObject> rewards;
  while (total > 0 && std::ssize(rewards) < gift.randomNum) {
    // The roll includes both ends, so the first candidate has one chance more than its weight.
    int roll = Random::Range(0, total + 1);
    // With weights 3 and 2 the roll lies in 0 to 5: 0 to 3 stop at the first candidate, while 4
    // passes it, leaves 1 and stops at the second.
    auto drawn = pool.begin();
    while (roll > drawn->weight) roll -= (drawn++)->weight;
    rewards.push_back(*drawn);
    total -= drawn->weight;
    pool.erase(drawn);
  }
  if (gift.fixRewardCount > 0) rewards.push_back({gift.fixRewardId, gift.fixRewardCount});
  return rewards;
}

std::string GetItemNumDesc(int itemId, int num) {
  if (itemId != ToInt(Item::HP_15_MIN)) return std::to_string(num);
  // 3 items give 3 * 15 = "45m", and 8 give 8 / 4 = "2h".
  return num < kLifeItemsPerHour ? fmt::format("{}m", num * kMinutesPerLifeItem)
                                 : fmt::format("{}h", num / kLifeItemsPerHour);
}

int GetAppearanceCost(std::string_view apprearancePayId) {
  const ConfigManager& config = ConfigManager::Instance();
  return static_cast<int>(config.GetAppearanceInfoData(config.GetRoleApprearancePayData(apprearancePayId).id).cost);
}

Tween ContinueChangeTextNum(const Ref<Text>& label, int lastNum, int curNum, float seconds,
                            std::function<void()> onTextChanged) {
  if (!label) return {};
  // Widened before subtracting, as the gap between two ints may not fit an int.
  const double distance = static_cast<double>(curNum) - lastNum;
  auto show = [=, shown = lastNum](float progress) mutable {
    const int value = static_cast<int>(std::rint(lastNum + distance * progress));
    // Frames that round to the number already shown neither touch the label nor call
    // `onTextChanged`. `shown` starts at `lastNum`, so the label is expected to show that number
    // already.
    if (value == std::exchange(shown, value)) return;
    label->SetText(value);
    if (onTextChanged) onTextChanged();
  };
  if (std::abs(distance) > 1) return Tween::Value(*label, 0, 1, seconds, show, Ease::Linear);
  // With equal numbers even this changes nothing, since `shown` already matches.
  show(1);
  return {};
}

float GetScrollViewNormalizedPosition(const ScrollRect& scrollView, int childIndex, bool inverse, float pixelOffset) {
  const float start = inverse ? 1 : 0;
  if (const std::string_view fault = FaultOf(scrollView); !fault.empty()) {
    Log::Error("{}", fault);
    return start;
  }
  if (!scrollView.IsHorizontal() && !scrollView.IsVertical()) return start;

  Node& content = *scrollView.Content();
  const Axis axis = scrollView.IsHorizontal() ? kHorizontal : kVertical;
  const float range = content.Rect().Size()[axis] - content.Parent()->Rect().Size()[axis];
  // The content fits its viewport, so there is nothing to scroll and no range to divide by.
  if (range <= 0) return start;
  const float step = content.Child(0).Rect().Size()[axis] + content.Get<LinearLayout>()->Spacing()[axis];
  // The sign makes a positive `pixelOffset` raise the result in a row and lower it in a column,
  // inverse or not.
  const float offset = scrollView.IsHorizontal() == inverse ? -pixelOffset : pixelOffset;
  // Entries of 100 with a spacing of 10, in a content 600 longer than its viewport: index 3 gives
  // 330 / 600 = 0.55, or 0.45 when inverse.
  const float travelled = (step * childIndex + offset) / range;
  return Clamp01(inverse ? 1 - travelled : travelled);
}

std::vector<int> QickSort(std::vector<int> numbers) {
  std::ranges::sort(numbers);
  return numbers;
}

Ref<Node> GetSceneObjectByName(std::string_view name, const Node& root) {
  for (int i = 0; i < root.ChildCount(); ++i) {
    if (Node* found = root.Child(i).TryFindDeep(name)) return found;
  }
  return {};
}

// Gives the nearest ancestor of that name, or nothing past the top. The node itself is not tested.
Ref<Node> GetSceneObjectByNameInParent(std::string_view name, const Node& node) {
  Node* ancestor = node.Parent();
  while (ancestor && ancestor->Name() != name) ancestor = ancestor->Parent();
  return ancestor;
}

void ResetTransform(const Ref<Node>& node) {
  if (!node) return;
  node->SetLocalPosition(Vec3(0));
  node->SetLocalRotation(Vec3(0));
  node->SetLocalScale(1);
}

void SetActiveChildTrans(Node& parent) {
  for (const Ref<Node>& child : parent.Children()) child->SetActive(false);
}

void WaitFowScondTimeDoSth(float seconds, const std::function<void()>& action) {
  if (seconds < Time::Delta()) action();
}

}  // namespace Zorvik::GameUtils

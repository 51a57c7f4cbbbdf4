#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/RewardObject.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Bitmap;
class ScrollRect;
class Text;
}  // namespace Engine

namespace Zorvik {

ENGINE_ENUM(ImageFilterMode, Nearest, Biliner, Average);

/// Small operations that windows and managers share.
namespace GameUtils {

/// Rolls a gift: its random rewards, then its fixed one.
std::vector<RewardObject> GetGiftRewards(int giftId);
/// The count, or for unlimited lives their duration: "30m", "1h".
std::string GetItemNumDesc(int itemId, int num);
/// In diamonds.
int GetAppearanceCost(std::string_view apprearancePayId);

/// Counts the label from one number to the other. A step of one shows at once and gives an empty tween.
/// The label owns the tween and `onTextChanged`.
Tween ContinueChangeTextNum(const Ref<Text>& label, int lastNum, int curNum, float seconds,
                            std::function<void()> onTextChanged = {});

/// Runs a tester's command such as "#addItem_1013_50". `action` hears "jump" before a jump by bare numbers ("#3_20").
void HandleGmCommond(std::string_view command, const std::function<void(std::string_view)>& action = {});

/// The position from 0 to 1 that brings an entry of a row or column of equal entries into view.
float GetScrollViewNormalizedPosition(const ScrollRect& scrollView, int childIndex, bool inverse = false,
                                      float pixelOffset = 0);

std::vector<int> QickSort(std::vector<int> numbers);

/// These search under `root`, depth first, and quietly give nothing when there is no match.
Ref<Node> GetSceneObjectByName(std::string_view name, const Node& root);
template <class T>
Ref<T> GetComponentByName(std::string_view name, const Node& root) {
  for (int i = 0; i < root.ChildCount(); ++i) {
    const Node& child = root.Child(i);
    if (child.Name() == name) return child.Get<T>();
    if (Ref<T> found = GetComponentByName<T>(name, child)) return found;
  }
  return {};
}
Ref<Node> GetSceneObjectByNameInParent(std::string_view name, const Node& node);

void ResetTransform(const Ref<Node>& node);
/// Switches every child off.
void SetActiveChildTrans(Node& parent);
/// Runs the action now if this frame has lasted longer than `seconds`, and otherwise never.
void WaitFowScondTimeDoSth(float seconds, const std::function<void()>& action);

Bitmap ResizeTexture(const Bitmap& source, ImageFilterMode filter, Vec2 newSize);

}  // namespace GameUtils
}  // namespace Zorvik

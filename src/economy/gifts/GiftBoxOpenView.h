#pragma once

#include <memory>

#include "ui/window/BaseWindow.h"

namespace Engine {
class Sprite;
}

namespace Zorvik::UI {

/// An opened gift box and the rewards that came out of it, one line each. The opener grants them.
class GiftBoxOpenView final : public BaseWindow {
public:
  /// Shows a copy of the box's picture, which the window holds until it closes.
  void SetGiftBoxImg(const std::shared_ptr<Sprite>& sprite);
  void ShowGiftOpenRewardItems(int itemId, int count);

protected:
  void Init() override;

private:
  Ref<Node> rewardContent_;
  Ref<Node> rewardItem_;
  Ref<Node> giftBoxImage_;
};

}  // namespace Zorvik::UI

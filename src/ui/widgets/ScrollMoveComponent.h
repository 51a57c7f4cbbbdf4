#pragma once

#include "core/Prelude.h"
#include "engine/tween/Tween.h"

namespace Engine {
class ScrollRect;
}

namespace Zorvik::UI {

/// Glides a growing list, such as a chat, to its last line.
class ScrollMoveComponent final : public Component {
public:
  /// At `speed` units a second, or in a fixed short time when that is not above 0.
  void ScrollToEnd(float speed);

  void Describe(Fields& fields) override;

private:
  void Awake() override;

  Ref<ScrollRect> scrollRect_;
  float scrollTime_ = 0.2f;
  Tween tween_;
};

}  // namespace Zorvik::UI

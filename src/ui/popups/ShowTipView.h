#pragma once

#include "engine/tween/Tween.h"
#include "ui/window/BaseWindow.h"

namespace Engine {
class Text;
}

namespace Zorvik::UI {

/// A short message that rises into view and goes 5 s after the last one. A new tip replaces the shown one.
class ShowTipView final : public BaseWindow {
public:
  /// `posY` is a height in the world.
  void SetData(std::string_view msg, float posY);
  /// Lands with its top at the height `top` in the world; the tip's own size is taken as drawn.
  void SetDataUnder(std::string_view msg, float top);
  /// Lands just above the foot of the screen.
  void SetDataAtFoot(std::string_view msg);

private:
  void Init() override;

  Ref<Node> tipItem_;
  Ref<Text> tipText_;
  Timer timer_;
  Tween moveTweener_;
  float flyHeight_ = 150;
};

}  // namespace Zorvik::UI

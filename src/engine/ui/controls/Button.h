#pragma once

#include "engine/base/Signal.h"
#include "engine/ui/controls/Control.h"

namespace Engine {

/// Shrinks a little while it is held; a full-screen one sets `pressedScale="1"`.
class Button final : public Control {
public:
  Button() : Control(kPressedScale) {}

  /// Adds a handler. `clicked.Set` replaces the earlier ones instead.
  Subscription OnClick(Owner owner, std::function<void()> handler) {
    return clicked.Add(std::move(owner), std::move(handler));
  }

  Signal<> clicked;

private:
  static constexpr float kPressedScale = 0.94f;

  void React(const PointerEvent& event) override;
};

}  // namespace Engine

#pragma once

#include "core/Prelude.h"
#include "core/timer/Timer.h"
#include "engine/scene/Node.h"
#include "level/hud/UIPropState.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Zorvik::UI {

/// One pre-level booster of the start window, and the faces it shows.
class BoosterSlot {
public:
  BoosterSlot() = default;
  explicit BoosterSlot(Node& root);

  void SetState(UIPropState state);
  void SetCount(int count);
  void SetPrice(int price);
  void SetInfinite();
  /// Opens or closes the bubble that says when the booster comes; it closes by itself.
  void ToggleUnlockInfo(std::string_view level);
  void ResetInfoBtn();

  const Ref<Button>& GetButton() const { return button_; }
  UIPropState State() const { return state_; }

private:
  Ref<Button> button_;
  Ref<Node> focus_;
  Ref<Node> check_;
  Ref<Node> count_;
  Ref<Text> countText_;
  Ref<Node> price_;
  Ref<Text> priceText_;
  Ref<Node> infinite_;
  Ref<Node> lock_;
  Ref<Node> bubble_;
  Ref<Text> bubbleText_;
  Timer bubbleTimer_;
  UIPropState state_ = UIPropState::AlreadyHave;
};

}  // namespace Zorvik::UI

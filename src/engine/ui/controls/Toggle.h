#pragma once

#include "engine/base/Signal.h"
#include "engine/ui/controls/Control.h"

namespace Engine {

/// Shows the node `whenOn` or the node `whenOff`. Of the toggles that name the same `group`, a node above them all, one
/// is on at a time, and a tap does not turn that one off.
class Toggle final : public Control {
public:
  Toggle() : Control(kPressedScale) {}

  bool IsOn() const { return isOn_; }
  /// Emits `changed` when the state changes.
  void SetOn(bool on);
  void SetOnQuietly(bool on);

  void Describe(Fields& fields) override;
  void OnFieldsChanged() override;

  Signal<bool> changed;

private:
  static constexpr float kPressedScale = 0.96f;

  void React(const PointerEvent& event) override;

  bool isOn_ = false;
  Ref<Node> whenOn_;
  Ref<Node> whenOff_;
  Ref<Node> group_;
};

}  // namespace Engine

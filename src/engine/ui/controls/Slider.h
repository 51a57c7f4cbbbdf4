#pragma once

#include "engine/base/Signal.h"
#include "engine/ui/controls/Control.h"

namespace Engine {

ENGINE_ENUM(SliderDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom);

/// A progress bar, which can be dragged once it is made interactable. The node `fill` is stretched over that share of
/// its parent, or filled if it is a filled image; the node `handle` is anchored to that point of its parent.
class Slider final : public Control {
public:
  Slider() : Control(1, false) {}

  float Value() const { return value_; }
  /// Held within the range. Emits `changed` when the value changes.
  void SetValue(float value);
  void SetRange(float min, float max);
  float Fraction() const;

  bool Handles(Gesture gesture) const override;
  void Describe(Fields& fields) override;
  void OnFieldsChanged() override;

  Signal<float> changed;

private:
  void React(const PointerEvent& event) override;
  int Axis() const;
  bool IsReversed() const;
  void ShowFill(Node& fill) const;
  void Span(Node& node, float from, float to) const;

  float value_ = 0;
  float min_ = 0;
  float max_ = 1;
  SliderDirection direction_ = SliderDirection::LeftToRight;
  Ref<Node> fill_;
  Ref<Node> handle_;
};

}  // namespace Engine

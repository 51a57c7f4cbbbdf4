/*
 * Holds a value between two bounds and shows it on a fill, a handle or both. Touches and SetRange
 * end in SetValue, which clamps, redraws and then reports a new value. Touch and drawing share
 * Axis and IsReversed, so they agree on the direction.
 */
#include "engine/ui/controls/Slider.h"

#include "engine/scene/Fields.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Image.h"

namespace Engine {
namespace {

const RegisterComponent<Slider> kRegistration("Slider");

}  // namespace

void Slider::SetValue(float value) {
  // NaN would slip through the comparisons. With bounds the wrong way round `min_` wins, where
  // std::clamp would be undefined.
  const float held = std::isnan(value) ? min_ : std::max(min_, std::min(value, max_));
  const bool isNew = std::exchange(value_, held) != held;
  // Runs for an unchanged value too, because SetRange may have moved its fraction.
  OnFieldsChanged();
  if (isNew) changed.Emit(held);
}

void Slider::SetRange(float min, float max) {
  min_ = min;
  max_ = max;
  SetValue(value_);
}

float Slider::Fraction() const {
  // A value of 15 between 10 and 30 gives 0.25; an empty range gives 0 instead of dividing by
  // zero.
  return max_ > min_ ? Clamp01((value_ - min_) / (max_ - min_)) : 0;
}

bool Slider::Handles(Gesture gesture) const {
  return (gesture == Gesture::Press || gesture == Gesture::Drag) && IsInteractable();
}

void Slider::Describe(Fields& fields) {
  Control::Describe(fields);
  fields("value", value_);
  fields("min", min_);
  fields("max", max_);
  fields("direction", direction_);
  fields("fill", fill_);
  fields("handle", handle_);
}

void Slider::OnFieldsChanged() {
  if (fill_) ShowFill(*fill_);
  if (handle_) Span(*handle_, Fraction(), Fraction());
}

void Slider::React(const PointerEvent& event) {
  if (event.type != PointerEventType::Down && event.type != PointerEventType::Drag) return;
  // The handle is placed by anchors within its parent, so the touch is measured there as well.
  Node& track = handle_ ? *handle_->Parent() : GetNode();
  const Rect area = track.Rect().LocalRect();
  const float along = ((Canvas::ScreenToLocal(track, event.position) - area.min) / area.Size())[Axis()];
  SetValue(Lerp(min_, max_, IsReversed() ? 1 - along : along));
}

int Slider::Axis() const {
  return direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft ? 0 : 1;
}

bool Slider::IsReversed() const {
  return direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
}

void Slider::ShowFill(Node& fill) const {
  Image* image = fill.Get<Image>();
  if (image && image->Type() == ImageType::Filled) return image->SetFillAmount(Fraction());
  if (image) image->SetEnabled(Fraction() > 0);
  Span(fill, 0, Fraction());
}

void Slider::Span(Node& node, float from, float to) const {
  Vec2 min = node.Rect().AnchorMin();
  Vec2 max = node.Rect().AnchorMax();
  // From right to left, a span from 0 to 0.3 becomes anchors from 0.7 to 1. The other axis keeps
  // its own.
  min[Axis()] = IsReversed() ? 1 - to : from;
  max[Axis()] = IsReversed() ? 1 - from : to;
  node.Rect().SetAnchors(min, max);
}

}  // namespace Engine

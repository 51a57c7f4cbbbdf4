/*
 * Scrolls a content node within its parent by drags, the wheel, inertia and a spring at the ends.
 * During a drag, Drag places the content and LateUpdate measures its speed; afterwards Coast
 * carries on from that velocity in each frame. These and the wheel write the position through
 * MoveTo, which leaves a locked axis alone, and take their limits from WithinRange.
 */
#include "engine/ui/controls/ScrollRect.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/layout/Layout.h"

namespace Engine {
namespace {

const RegisterComponent<ScrollRect> kRegistration("ScrollRect");

constexpr float kSpeedKeptPerSecond = 0.135f;
constexpr float kRestingSpeed = 5;
constexpr float kRestingDistance = 0.25f;
constexpr float kSpringRate = 16;
constexpr float kRubberStiffness = 0.55f;
constexpr float kVelocitySmoothing = 15;
constexpr float kUnitsPerNotch = 140;

/// Pulling past an end gives way less and less, and never by more than the view.
Vec2 Rubber(Vec2 overshoot, Vec2 viewSize) {
  // At least 1, so that a view without size does not divide by zero.
  const Vec2 view = glm::max(viewSize, Vec2(1));
  // In a view of 1000 units, a pull of 100 past the end shows as about 52 and one of 1000 as about
  // 355.
  return (1.0f - 1.0f / (glm::abs(overshoot) * kRubberStiffness / view + 1.0f)) * view * glm::sign(overshoot);
}

/// One step of a critically damped spring toward 0.
void Spring(float& offset, float& speed, float seconds) {
  // Solves the spring exactly for the whole step instead of adding up small ones, so a long frame
  // cannot make it swing out of control.
  const float decay = std::exp(-kSpringRate * seconds);
  const float drift = (speed + kSpringRate * offset) * seconds;
  speed = (speed - kSpringRate * drift) * decay;
  offset = (offset + drift) * decay;
  // The decay only ever nears 0, so a small remainder is dropped together with its speed.
  if (std::abs(offset) < kRestingDistance) offset = speed = 0;
}

}  // namespace

Vec2 ScrollRect::NormalizedPosition() const {
  const Rect range = Range();
  // The highest position shows the left or bottom end and so gives 0. The floor on the divisor
  // covers content that fits the view, whose range is empty.
  return (range.max - Position()) / glm::max(range.Size(), Vec2(kRestingDistance));
}

bool ScrollRect::Handles(Gesture gesture) const {
  return content_ && (gesture == Gesture::Drag || (gesture == Gesture::Wheel && takesWheel_));
}

bool ScrollRect::WantsDrag(Vec2 direction) const {
  return std::abs(direction.x) > std::abs(direction.y) ? isHorizontal_ : isVertical_;
}

void ScrollRect::OnPointer(const PointerEvent& event) {
  if (!content_) return;
  switch (event.type) {
    case PointerEventType::InitializePotentialDrag: velocity_ = Vec2(0); break;
    case PointerEventType::BeginDrag:
      isDragging_ = true;
      lastPosition_ = Position();
      // The offset from the pressed point to the content, which keeps the same spot under the
      // finger. Measuring from the press, not from where the drag began, counts the way moved in
      // between.
      grip_ = Position() - Canvas::ScreenToLocal(View(), event.pressPosition);
      dragBegan.Emit(event);
      break;
    case PointerEventType::Drag: Drag(event); break;
    case PointerEventType::EndDrag:
      isDragging_ = false;
      dragEnded.Emit(event);
      break;
    case PointerEventType::Scroll: TurnWheel(event.delta); break;
    default: break;
  }
}

void ScrollRect::Describe(Fields& fields) {
  PointerHandler::Describe(fields);
  fields("content", content_);
  fields("horizontal", isHorizontal_);
  fields("vertical", isVertical_);
  fields("inertia", hasInertia_);
  fields("wheel", takesWheel_);
  fields("movement", movement_);
}

void ScrollRect::OnDisable() {
  isDragging_ = false;
  velocity_ = Vec2(0);
}

void ScrollRect::LateUpdate() {
  const float seconds = Time::UnscaledDelta();
  if (!content_ || seconds <= 0) return;
  if (!isDragging_) return Coast(seconds);
  const Vec2 measured = (Position() - std::exchange(lastPosition_, Position())) / seconds;
  // At 60 frames a second this goes a quarter of the way to the measured speed in each frame, so
  // holding still before letting go lets the velocity fade.
  velocity_ = Lerp(velocity_, measured, Clamp01(seconds * kVelocitySmoothing));
}

void ScrollRect::Drag(const PointerEvent& event) {
  if (!isDragging_) return;
  const Vec2 wanted = grip_ + Canvas::ScreenToLocal(View(), event.position);
  const Vec2 held = WithinRange(wanted);
  MoveTo(movement_ == ScrollMovement::Elastic ? held + Rubber(wanted - held, View().Rect().Size()) : held);
  dragged.Emit(event);
}

void ScrollRect::TurnWheel(Vec2 notches) {
  // A view that scrolls only sideways turns vertical notches into horizontal movement, so an
  // ordinary wheel works there too.
  const Vec2 step = isVertical_ ? -notches : Vec2(notches.y - notches.x, 0);
  velocity_ = Vec2(0);
  MoveTo(WithinRange(Position() + step * kUnitsPerNotch));
}

void ScrollRect::Coast(float seconds) {
  Vec2 position = Position();
  const Vec2 held = WithinRange(position);
  for (int axis = 0; axis < 2; ++axis) {
    float& speed = velocity_[axis];
    // An unrestricted view has no overshoot here, as WithinRange returns the position unchanged.
    if (float overshoot = position[axis] - held[axis]; overshoot != 0) {
      Spring(overshoot, speed, seconds);
      position[axis] = held[axis] + overshoot;
    } else {
      // The power makes the loss independent of the frame rate: a speed of 1000 is down to 135
      // after one second.
      speed = hasInertia_ && std::abs(speed) > kRestingSpeed ? speed * std::pow(kSpeedKeptPerSecond, seconds) : 0;
      position[axis] += speed * seconds;
    }
  }
  MoveTo(movement_ == ScrollMovement::Clamped ? WithinRange(position) : position);
}

void ScrollRect::SetNormalizedPosition(int axis, float position) {
  // The range depends on sizes that a pending layout could still change.
  Layout::Rebuild(GetNode());
  const Rect range = Range();
  Vec2 target = Position();
  target[axis] = Lerp(range.max[axis], range.min[axis], Clamp01(position));
  // Bypasses MoveTo, so that this also works along an axis locked for the user.
  content_->SetLocalPosition(target);
  velocity_[axis] = 0;
}

void ScrollRect::MoveTo(Vec2 position) {
  const Vec2 step = (position - Position()) * FreeAxes();
  if (step != Vec2(0)) content_->SetLocalPosition(Position() + step);
}

Rect ScrollRect::Range() const {
  const Rect view = View().Rect().LocalRect();
  const Vec2 size = glm::max(content_->Rect().Size() * Vec2(content_->LocalScale()), view.Size());
  // For a view from -200 to 200, content 1000 tall and a pivot at its top, the highest position is
  // 800 and the lowest 200. At 200 the tops meet, at 800 the bottoms do.
  const Vec2 highest = view.min + size * content_->Rect().Pivot();
  return {highest - (size - view.Size()), highest};
}

Vec2 ScrollRect::WithinRange(Vec2 position) const {
  if (movement_ == ScrollMovement::Unrestricted) return position;
  const Rect range = Range();
  return glm::clamp(position, range.min, range.max);
}

}  // namespace Engine

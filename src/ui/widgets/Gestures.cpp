/*
 * Turns touch topics or pointer presses into begin, action and end signals for a swipe or a pinch
 * on a pad. The input source is chosen once, at construction; both feed the same `Start`, `Move`
 * and `Finish`, and the subclass's `Follow` decides whether a movement counts. A movement or an
 * end with no start before it does nothing.
 */
#include "ui/widgets/Gestures.h"

#include "core/ConstDefine.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/input/EventSystem.h"
#include "engine/ui/input/EventTrigger.h"

namespace Zorvik::UI {
namespace {

constexpr float kMoveThreshold = 0.01f;
constexpr float kPixelsPerScale = 400;

}  // namespace

PadGesture::PadGesture(TouchCheck& checker, Ref<Node> host, int fingerCount)
    : host_(std::move(host)), checker_(checker), fingerCount_(fingerCount) {
  checker.IsMouseInput() ? ListenToPointer() : ListenToTouches();
}

void PadGesture::ListenToTouches() {
  const auto hasItsFingers = [this] { return checker_.TouchCount() == fingerCount_; };
  Bus::Subscribe(input_, ConstDefine::Event_Touch_Begin, [=, this] {
    // With one finger both indices are 0, so the midpoint is the finger itself; with two it lies
    // halfway between them.
    if (!isBeginTouch_ && hasItsFingers() && MayBeginByTouch()) Start((Finger(0) + Finger(fingerCount_ - 1)) / 2.0f);
  });
  Bus::Subscribe(input_, ConstDefine::Event_Touch_Move, [=, this] {
    if (hasItsFingers()) Move(fingerCount_ == 1 ? startTouchPos : Finger(0), Finger(fingerCount_ - 1));
  });
  Bus::Subscribe(input_, ConstDefine::Event_Touch_End, [this] { Finish(); });
}

void PadGesture::ListenToPointer() {
  const Ref<EventTrigger> trigger = host_->GetOrAdd<EventTrigger>();
  trigger->On(PointerEventType::Down).Add(input_, [this](const PointerEvent& event) { Start(event.position); });
  trigger->On(PointerEventType::Up).Add(input_, [this] { Finish(); });
  checker_.mUpdate.Add(input_, [this] { Move(startTouchPos, checker_.GetTouchPosition(TouchCheck::kNoFinger)); });
}

void PadGesture::Start(Vec2 position) {
  isBeginTouch_ = true;
  isStartMove_ = false;
  startTouchPos = position;
  Begin();
  onBegin.Emit();
}

void PadGesture::Move(Vec2 from, Vec2 to) {
  if (isBeginTouch_ && Follow(from, to)) onAction.Emit();
}

void PadGesture::Finish() {
  // Clearing the flag here gives one end for each start, though two lifted fingers publish two end
  // topics.
  if (std::exchange(isBeginTouch_, false)) onEnd.Emit();
}

Vec2 PadGesture::Finger(int index) const {
  return checker_.GetTouchPosition(checker_.GetAllTouch().at(index));
}

bool SwipeGesture::MayBeginByTouch() const {
  if (!Input::WasPressed() || !EventSystem::IsEnabled()) return false;
  // The topic comes for a touch anywhere on the screen, so the graphic that was hit must lie under
  // the pad.
  const Ref<Graphic> touched = Canvas::Raycast(Input::PointerPosition());
  return touched && touched->GetNode().IsUnder(*host_);
}

bool SwipeGesture::Follow(Vec2 from, Vec2 to) {
  isStartMove_ = isStartMove_ || glm::distance(from, to) > kMoveThreshold;
  if (isStartMove_) lastTouchPos = std::exchange(curTouchPos, to);
  return isStartMove_;
}

bool PinchGesture::Follow(Vec2 from, Vec2 to) {
  const float distance = glm::distance(from, to);
  if (!isStartMove_) {
    if (std::abs(distance - startDistance_) <= kMoveThreshold) return false;
    isStartMove_ = true;
    startDistance_ = distance;
    scale = 0;
  }
  // Distances of 200, 300 and 400 give scales of 0, 0.25 and 0.5: the first step made 200 the
  // base, and delta is 0, then 0.25 twice. Two fingers moving in one frame bring the same distance
  // twice, and the second delta is 0.
  delta = (distance - startDistance_) / kPixelsPerScale - scale;
  scale += delta;
  return true;
}

}  // namespace Zorvik::UI

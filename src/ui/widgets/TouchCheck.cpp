/*
 * Copies the frame's touches, publishes begin, move and end topics for them, and moves or scales
 * the pad as its gestures signal. `Start` builds the gestures that are switched on; these listen
 * to the topics or to `mUpdate`, and read positions back from here. Without a pad no gesture is
 * made, yet the topics still go out.
 */
#include "ui/widgets/TouchCheck.h"

#include "core/ConstDefine.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/ui/canvas/Canvas.h"
#include "ui/widgets/Gestures.h"

namespace Zorvik::UI {
namespace {

const RegisterComponent<TouchCheck> kRegistration("TouchCheck");

constexpr float kMinPadScale = 0.6f;
constexpr float kMaxPadScale = 2;

Vec3 ScreenToWorld(const Node& node, Vec2 screenPoint) {
  return {Vec2(Canvas::CameraOf(node)->ScreenToWorldPoint(screenPoint)), node.Position().z};
}

}  // namespace

// Both are defined here, where `PadGesture` is a complete type, as destroying the owned gestures
// requires.
TouchCheck::TouchCheck() = default;
TouchCheck::~TouchCheck() = default;

std::vector<int> TouchCheck::GetAllTouch() const {
  // `Update` keeps at most `maxTouchCount_` touches, so the copy below fits.
  std::vector<int> ids(maxTouchCount_, kNoFinger);
  std::ranges::transform(touches_, ids.begin(), &Touch::fingerId);
  return ids;
}

Vec2 TouchCheck::GetTouchPosition(int touchId) {
  // A pointer with a negative coordinate leaves the last position standing.
  if (const Vec2 pointer = Input::PointerPosition(); isMouseInput_ && pointer.x >= 0 && pointer.y >= 0) {
    touchPosition_ = pointer;
  } else if (!isMouseInput_ && !touches_.empty()) {
    touchPosition_ = touches_.back().position;
  }
  const Touch touch = GetTouchByFingerId(touchId);
  return touch.fingerId == kNoFinger ? touchPosition_ : touch.position;
}

Touch TouchCheck::GetTouchByFingerId(int fingerId) const {
  const auto touch = std::ranges::find(touches_, fingerId, &Touch::fingerId);
  return touch == touches_.end() ? Touch{.fingerId = kNoFinger} : *touch;
}

void TouchCheck::ResetTouchpad() {
  touchPad_->SetLocalPosition(origPosition_);
  touchPad_->SetLocalScale(origScale_);
}

void TouchCheck::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("isSwipeGesture", isSwipeGesture_);
  fields("isPinchGesture", isPinchGesture_);
  fields("isMouseInput", isMouseInput_);
  fields("maxTouchCount", maxTouchCount_);
  fields("touchPad", touchPad_);
  fields("TouchObj", touchObj_);
}

void TouchCheck::Awake() {
  if (!instance) instance = this;
}

void TouchCheck::Start() {
  if (!touchPad_) return;
  origPosition_ = touchPad_->LocalPosition();
  origScale_ = touchPad_->LocalScale();
  if (isPinchGesture_) SetUpPinch();
  if (isSwipeGesture_) SetUpSwipe();
}

void TouchCheck::Update() {
  const auto all = Input::Touches();
  // The whole frame is stored before the first topic goes out, so listeners that count touches see
  // all of it.
  touches_.assign(all.begin(), all.begin() + std::min<std::ptrdiff_t>(std::ssize(all), maxTouchCount_));
  for (int i = 0; i < TouchCount(); ++i) PublishTouch(i);
  if (isMouseInput_) mUpdate.Emit();
}

void TouchCheck::PublishTouch(int index) {
  const TouchPhase phase = touches_[index].phase;
  if (phase == TouchPhase::Began) {
    // One flag serves all fingers: once one lifts, moves go unpublished until a touch begins
    // again.
    isBeginTouch_ = true;
    Bus::Publish(ConstDefine::Event_Touch_Begin, index);
  } else if (phase == TouchPhase::Moved && isBeginTouch_) {
    Bus::Publish(ConstDefine::Event_Touch_Move, index);
  } else if (phase == TouchPhase::Ended) {
    isBeginTouch_ = false;
    Bus::Publish(ConstDefine::Event_Touch_End, index);
  }
}

void TouchCheck::SetUpSwipe() {
  // The gesture lives on the heap, so the reference that the handlers hold stays valid when the
  // vector grows.
  auto& swipe = static_cast<SwipeGesture&>(*gestures_.emplace_back(std::make_unique<SwipeGesture>(*this, touchPad_)));
  swipe.onBegin.Add(*this, [this, &swipe] { MarkTouch(swipe.startTouchPos); });
  swipe.onAction.Add(*this, [this, &swipe] {
    const Vec2 moved = Canvas::LocalToScreen(*touchPad_) + swipe.curTouchPos - swipe.lastTouchPos;
    touchPad_->SetPosition(ScreenToWorld(*touchPad_, moved));
  });
}

void TouchCheck::SetUpPinch() {
  auto& pinch = static_cast<PinchGesture&>(*gestures_.emplace_back(std::make_unique<PinchGesture>(*this, touchPad_)));
  pinch.onBegin.Add(*this, [this, &pinch] {
    startPivot_ = touchPad_->Rect().Pivot();
    startScale_ = touchPad_->LocalScale().x;
    MarkTouch(pinch.startTouchPos);
    // On a pad 400 wide with a central pivot, a touch 100 to the right gives 0.5 + 100 / 400 =
    // 0.75, so the pad scales about the point where the pinch began.
    MovePivot(startPivot_ + Canvas::ScreenToLocal(*touchPad_, pinch.startTouchPos) / touchPad_->Rect().Size());
  });
  pinch.onAction.Add(*this, [this, &pinch] {
    // From a start of 1.5, a pinch of 0.25 gives 1.75, and one of 1 stops at 2.
    touchPad_->SetLocalScale(std::clamp(startScale_ + pinch.scale, kMinPadScale, kMaxPadScale));
  });
  pinch.onEnd.Add(*this, [this] { MovePivot(startPivot_); });
}

void TouchCheck::MarkTouch(Vec2 screenPoint) {
  if (touchObj_) touchObj_->SetPosition(ScreenToWorld(*touchObj_, screenPoint));
}

// The pad stays where it is, and from now on scales about another point.
void TouchCheck::MovePivot(Vec2 pivot) {
  RectTransform& rect = touchPad_->Rect();
  // The node's position is that of its pivot, so it must move as far as the pivot does on the
  // scaled pad: from 0.5 to 0.75 at width 400 and scale 1.5, that is 150.
  const Vec2 shift = (pivot - rect.Pivot()) * rect.Size() * touchPad_->LocalScale().x;
  const Vec2 position = touchPad_->LocalPosition();
  rect.SetPivot(pivot);
  touchPad_->SetLocalPosition(position + shift);
}

}  // namespace Zorvik::UI

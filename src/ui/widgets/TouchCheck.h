#pragma once

#include <memory>
#include <vector>

#include "core/Prelude.h"
#include "engine/base/Signal.h"
#include "engine/platform/Input.h"
#include "engine/scene/Node.h"

namespace Zorvik::UI {

class PadGesture;

/// Publishes the touch topics, and lets the picture `touchPad` be dragged and pinched.
class TouchCheck final : public Component {
public:
  static constexpr int kNoFinger = -999;

  TouchCheck();
  ~TouchCheck() override;

  /// The first checker that woke and still lives.
  static inline Ref<TouchCheck> instance;

  int TouchCount() const { return static_cast<int>(touches_.size()); }
  /// The finger ids of the tracked touches, padded with `kNoFinger`.
  std::vector<int> GetAllTouch() const;
  /// Of that finger, or else the last known position of the pointer.
  Vec2 GetTouchPosition(int touchId);
  /// One with `kNoFinger` when that finger is not down.
  Touch GetTouchByFingerId(int fingerId) const;
  bool IsMouseInput() const { return isMouseInput_; }

  /// Puts the pad back where it started.
  void ResetTouchpad();

  void Describe(Fields& fields) override;

  /// Once a frame, with pointer input only.
  Signal<> mUpdate;

private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void PublishTouch(int index);
  void SetUpSwipe();
  void SetUpPinch();
  void MarkTouch(Vec2 screenPoint);
  void MovePivot(Vec2 pivot);

  bool isSwipeGesture_ = false;
  bool isPinchGesture_ = false;
  bool isMouseInput_ = false;
  int maxTouchCount_ = 5;
  Ref<Node> touchPad_;
  Ref<Node> touchObj_;

  std::vector<Touch> touches_;
  std::vector<std::unique_ptr<PadGesture>> gestures_;
  Vec2 touchPosition_{0};
  bool isBeginTouch_ = false;
  float startScale_ = 1;
  Vec2 startPivot_{0.5f};
  Vec3 origScale_{1};
  Vec3 origPosition_{0};
};

}  // namespace Zorvik::UI

#pragma once

#include "engine/base/Signal.h"
#include "engine/ui/input/PointerHandler.h"

namespace Engine {

ENGINE_ENUM(ScrollMovement, Elastic, Clamped, Unrestricted);

/// Moves the node `content` within that node's parent, the view, by drags and the wheel. A drag across its own
/// direction goes to a scroll view around it. Content smaller than the view rests where its pivot says.
class ScrollRect : public PointerHandler {
public:
  const Ref<Node>& Content() const { return content_; }

  bool IsHorizontal() const { return isHorizontal_; }
  void SetHorizontal(bool horizontal) { isHorizontal_ = horizontal; }
  bool IsVertical() const { return isVertical_; }
  void SetVertical(bool vertical) { isVertical_ = vertical; }

  /// Units a second.
  Vec2 Velocity() const { return velocity_; }
  void SetVelocity(Vec2 velocity) { velocity_ = velocity; }
  bool IsDragging() const { return isDragging_; }

  /// 0 shows the content's left or bottom end, 1 its right or top end.
  Vec2 NormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition(0, position); }
  void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(1, position); }

  bool Handles(Gesture gesture) const override;
  bool WantsDrag(Vec2 direction) const override;
  void OnPointer(const PointerEvent& event) override;
  void Describe(Fields& fields) override;

  /// Each comes after the view has done its own part.
  Signal<PointerEvent> dragBegan;
  Signal<PointerEvent> dragged;
  Signal<PointerEvent> dragEnded;

protected:
  void OnDisable() override;

private:
  void LateUpdate() override;
  void Drag(const PointerEvent& event);
  void TurnWheel(Vec2 notches);
  void Coast(float seconds);
  void SetNormalizedPosition(int axis, float position);
  void MoveTo(Vec2 position);

  Node& View() const { return *content_->Parent(); }
  Vec2 Position() const { return content_->LocalPosition(); }
  Vec2 FreeAxes() const { return {isHorizontal_, isVertical_}; }
  /// The positions between which the content covers the view.
  Rect Range() const;
  Vec2 WithinRange(Vec2 position) const;

  Ref<Node> content_;
  bool isHorizontal_ = false;
  bool isVertical_ = true;
  bool hasInertia_ = true;
  bool takesWheel_ = true;
  ScrollMovement movement_ = ScrollMovement::Elastic;
  bool isDragging_ = false;
  Vec2 grip_{0};
  Vec2 lastPosition_{0};
  Vec2 velocity_{0};
};

}  // namespace Engine

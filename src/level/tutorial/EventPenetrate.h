#pragma once

#include "core/Prelude.h"
#include "engine/ui/canvas/CanvasElement.h"

namespace Zorvik::UI {

/// Lets touches through the graphics of its node where they fall inside the target, so that what lies below the
/// spotlight can be pressed; without a target its node takes every touch.
class EventPenetrate final : public CanvasElement {
public:
  const Ref<Node>& Target() const { return target_; }
  void SetTargetImage(const Ref<Node>& target) { target_ = target; }

  bool AcceptsTouch(Vec2 screenPoint) const override;
  void Describe(Fields& fields) override;

private:
  Ref<Node> target_;
};

}  // namespace Zorvik::UI

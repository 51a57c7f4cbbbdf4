#pragma once

#include <optional>

#include "core/Prelude.h"
#include "engine/ui/graphics/Graphic.h"

namespace Zorvik::UI {

/// A dark frame: the rectangle of `target` less one hole. Touches inside the target pass through to what lies below;
/// without a target it is a plain rectangle that takes every touch.
class HollowOutMask final : public Graphic {
public:
  /// The hole, in the mask's own space.
  void SetArea(Vec2 center, Vec2 size);
  void SetTarget(const Ref<Node>& target);

  /// The target's bounds in the mask's space, as last taken; both zero without a target.
  Vec2 TargetMin() const { return targetMin_; }
  Vec2 TargetMax() const { return targetMax_; }

  void Draw(DrawList& list) override;
  bool AcceptsTouch(Vec2 screenPoint) const override;
  void Describe(Fields& fields) override;

private:
  void Update() override { RefreshBounds(); }
  void RefreshBounds();

  struct Area {
    Vec2 center;
    Vec2 size;
  };

  Ref<Node> target_;
  Vec2 targetMin_{0};
  Vec2 targetMax_{0};
  std::optional<Area> area_;
};

}  // namespace Zorvik::UI

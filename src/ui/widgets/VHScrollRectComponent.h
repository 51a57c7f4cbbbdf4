#pragma once

#include "core/Prelude.h"
#include "engine/ui/controls/ScrollRect.h"

namespace Zorvik::UI {

/// A scroll view that passes drags across its own direction to `parentScroll`, wherever that one stands.
class VHScrollRectComponent final : public ScrollRect {
public:
  void OnPointer(const PointerEvent& event) override;
  /// Where the drags across go; none keeps them all.
  void SetParentScroll(const Ref<ScrollRect>& parentScroll) { parentScroll_ = parentScroll; }
  void Describe(Fields& fields) override;

private:
  bool WantsDrag(Vec2 direction) const override { return parentScroll_ || ScrollRect::WantsDrag(direction); }

  Ref<ScrollRect> parentScroll_;
  bool isVertical_ = true;
  bool isSelf_ = true;
};

}  // namespace Zorvik::UI

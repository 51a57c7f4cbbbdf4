#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Renderers on its node and below draw only inside a rectangle in world units; nested areas intersect.
/// Renderers that share one area still share their draw calls.
class ClipArea final : public Component {
public:
  const Rect& Area() const { return area_; }
  void SetArea(const Rect& area) { area_ = area; }

  void Describe(Fields& fields) override;

private:
  Rect area_;
};

}  // namespace Engine

#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/ui/canvas/CanvasElement.h"

namespace Zorvik::UI {

/// Lets touches through the graphics of its node where they fall on one of its openings while that is shown, so that
/// the controls seen through a dim take their taps.
class TouchPassage final : public CanvasElement {
public:
  void SetOpenings(std::vector<Ref<Node>> openings) { openings_ = std::move(openings); }

  bool AcceptsTouch(Vec2 screenPoint) const override;

private:
  std::vector<Ref<Node>> openings_;
};

}  // namespace Zorvik::UI

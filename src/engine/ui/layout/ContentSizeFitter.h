#pragma once

#include "engine/ui/layout/LayoutController.h"

namespace Engine {

/// Gives its node the size that its text or layout group prefers. The node grows away from its pivot.
class ContentSizeFitter final : public LayoutController {
public:
  bool Fits(Axis axis) const { return IsEnabled() && (axis == kHorizontal ? fitsWidth_ : fitsHeight_); }
  void SetFit(bool fitsWidth, bool fitsHeight);

  void Describe(Fields& fields) override;

private:
  void ResizeSelf(Axis axis) override;

  bool fitsWidth_ = false;
  bool fitsHeight_ = false;
};

}  // namespace Engine

#pragma once

#include "engine/animation/skeleton/SkeletonPlayer.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// A skeleton in the world, at 100 design pixels to the unit. `SkeletonPlayer` has what can be done with it.
class SkeletonAnimation final : public Renderer, public SkeletonPlayer {
public:
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }

  void Draw(DrawList& list) override;
  void Describe(Fields& fields) override;
  void OnFieldsChanged() override { ApplySkeletonFields(); }

private:
  void OnEnable() override { ReplayStartAnimation(); }
  void Update() override { AdvanceOneFrame(); }

  Color color_;
};

}  // namespace Engine

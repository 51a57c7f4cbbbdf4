#pragma once

#include "engine/animation/skeleton/SkeletonPlayer.h"
#include "engine/ui/graphics/Graphic.h"

namespace Engine {

/// A skeleton in a canvas, with its origin on the node's pivot. It lets touches through unless told otherwise.
/// `SkeletonPlayer` has what can be done with it.
class SkeletonGraphic final : public Graphic, public SkeletonPlayer {
public:
  SkeletonGraphic() { SetRaycastTarget(false); }

  void Draw(DrawList& list) override;
  void Describe(Fields& fields) override;
  void OnFieldsChanged() override { ApplySkeletonFields(); }

private:
  void OnEnable() override { ReplayStartAnimation(); }
  void Update() override { AdvanceOneFrame(); }
};

}  // namespace Engine

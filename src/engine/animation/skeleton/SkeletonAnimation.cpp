/*
 * Draws a skeleton in world space: the node's matrix is divided by the default pixels per unit, so
 * poses stay in design pixels, and the component's own colour tints it.
 */
#include "engine/animation/skeleton/SkeletonAnimation.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"

namespace Engine {
namespace {

const RegisterComponent<SkeletonAnimation> kRegistration("SkeletonAnimation");

}  // namespace

void SkeletonAnimation::Draw(DrawList& list) {
  const Affine frame = Affine::Of(GetNode().WorldMatrix()).Scaled(1 / Sprite::kDefaultPixelsPerUnit);
  DrawSkeleton(list, frame, color_, SharedMaterial().get());
}

void SkeletonAnimation::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields("color", color_);
  DescribeSkeleton(fields);
}

}  // namespace Engine

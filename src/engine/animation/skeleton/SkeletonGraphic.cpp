/*
 * Draws the skeleton through the node's matrix without scaling, so a design pixel is a canvas
 * unit, tinted by the graphic's colour.
 */
#include "engine/animation/skeleton/SkeletonGraphic.h"

namespace Engine {
namespace {

const RegisterComponent<SkeletonGraphic> kRegistration("SkeletonGraphic");

}  // namespace

void SkeletonGraphic::Draw(DrawList& list) {
  DrawSkeleton(list, Affine::Of(WorldMatrix()), GetColor(), SharedMaterial().get());
}

void SkeletonGraphic::Describe(Fields& fields) {
  Graphic::Describe(fields);
  DescribeSkeleton(fields);
}

}  // namespace Engine

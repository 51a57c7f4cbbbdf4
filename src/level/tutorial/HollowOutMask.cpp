/*
 * Draws a dark rectangle with a gap in it and decides separately which touches it takes. The
 * setters, Update and Draw all refresh the target's bounds; Draw then fills the band between those
 * bounds and the hole from SetArea. AcceptsTouch looks at the target alone, so moving the hole
 * changes no touch.
 */
#include "level/tutorial/HollowOutMask.h"

#include <array>
#include <cstdint>

#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"
#include "engine/ui/canvas/Canvas.h"

namespace Zorvik::UI {
namespace {

const RegisterComponent<HollowOutMask> kRegistration("HollowOutMask");

// The band between the outer rectangle (4 to 7) and the hole (0 to 3), both clockwise from the top left.
constexpr std::array<std::uint16_t, 24> kFrame = {4, 0, 1, 4, 1, 5, 5, 1, 2, 5, 2, 6,
                                                  6, 2, 3, 6, 3, 7, 7, 3, 0, 7, 0, 4};

}  // namespace

void HollowOutMask::SetArea(Vec2 center, Vec2 size) {
  area_ = Area{center, size};
  RefreshBounds();
}

void HollowOutMask::SetTarget(const Ref<Node>& target) {
  target_ = target;
  RefreshBounds();
}

void HollowOutMask::RefreshBounds() {
  if (!target_) {
    targetMin_ = targetMax_ = Vec2(0);
    return;
  }
  const Rect bounds = Canvas::RelativeBounds(GetNode(), *target_);
  targetMin_ = bounds.min;
  targetMax_ = bounds.max;
}

void HollowOutMask::Draw(DrawList& list) {
  // The target may have moved since the last update.
  RefreshBounds();
  // Both corners at exactly zero stand for "no target", and the hole is then ignored.
  if (targetMin_ == Vec2(0) && targetMax_ == Vec2(0)) return Graphic::Draw(list);
  if (!area_) return;
  // SetArea takes the full size: centre (100, 50) and size (40, 20) give a hole from x 80 to 120
  // and y 40 to 60, with vertex 0 at (80, 60).
  const Vec2 half = area_->size * 0.5f;
  const Vec2 c = area_->center;
  const auto at = [](float x, float y) { return Vertex{.position = {x, y}}; };
  const std::array<Vertex, 8> vertices = {
      at(c.x - half.x, c.y + half.y), at(c.x + half.x, c.y + half.y), at(c.x + half.x, c.y - half.y),
      at(c.x - half.x, c.y - half.y), at(targetMin_.x, targetMax_.y), at(targetMax_.x, targetMax_.y),
      at(targetMax_.x, targetMin_.y), at(targetMin_.x, targetMin_.y),
  };
  list.AddTriangles({.material = SharedMaterial().get()}, vertices, kFrame, WorldMatrix(), GetColor());
}

bool HollowOutMask::AcceptsTouch(Vec2 screenPoint) const {
  return !target_ || !Canvas::ContainsScreenPoint(*target_, screenPoint);
}

void HollowOutMask::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("target", target_);
}

}  // namespace Zorvik::UI

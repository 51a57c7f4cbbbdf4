/*
 * Gives graphics their shared behaviour: a tinted quad over the node's rectangle, touch tests
 * against that rectangle with padding, and a material that is copied only when somebody wants to
 * change it. Subclasses draw with WorldMatrix and LocalRect and may propose a size through
 * OfferSize.
 */
#include "engine/ui/graphics/Graphic.h"

#include "engine/assets/Assets.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/scene/Fields.h"
#include "engine/ui/canvas/Canvas.h"

namespace Engine {
namespace {

const RegisterComponent<TouchArea> kRegistration("TouchArea");

}  // namespace

// The weak pointer marks the copy made here without adding to its use count, so a count above 1
// means another holder and leads to a fresh copy. A reference returned earlier does not follow to
// that copy.
Material& Graphic::OwnMaterial() {
  // Even a material that nobody else holds may be handed out again by the asset cache.
  if (!material_ || material_ != ownMaterial_.lock() || material_.use_count() > 1) {
    material_ = material_ ? std::make_shared<Material>(*material_) : std::make_shared<Material>();
    ownMaterial_ = material_;
  }
  return *material_;
}

bool Graphic::IsTouchedAt(Vec2 screenPoint) const {
  return isRaycastTarget_ && Canvas::ContainsScreenPoint(GetNode(), screenPoint, raycastPadding_);
}

bool Graphic::IsTouchedAtWorld(Vec2 worldPoint) const {
  return isRaycastTarget_ && Canvas::ContainsWorldPoint(GetNode(), worldPoint, raycastPadding_);
}

Rect Graphic::LocalRect() const {
  const RectTransform* rect = GetNode().TryRect();
  return rect ? rect->LocalRect() : Rect{};
}

void Graphic::Draw(DrawList& list) {
  list.AddRect({.material = material_.get()}, WorldMatrix(), LocalRect(), {Vec2(0), Vec2(1)}, color_);
}

void Graphic::Describe(Fields& fields) {
  CanvasElement::Describe(fields);
  fields("color", color_);
  // Refers to the same float as the colour's own alpha.
  fields("alpha", color_.a);
  fields("material", material_);
  fields("raycastTarget", isRaycastTarget_);
  fields("raycastPadding", raycastPadding_);
}

const Mat4& Graphic::WorldMatrix() const {
  return GetNode().WorldMatrix();
}

void Graphic::OfferSize(Vec2 size) {
  RectTransform& rect = GetNode().Rect();
  // Anchors that differ on even one axis count as stretching, and the size is then left alone.
  if (rect.SizeDelta() == Vec2(0) && rect.AnchorMin() == rect.AnchorMax()) rect.SetSize(size);
}

}  // namespace Engine

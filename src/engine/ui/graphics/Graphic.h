#pragma once

#include <memory>

#include "engine/ui/canvas/CanvasElement.h"

namespace Engine {

class Material;

/// Something in a canvas that fills its node's rectangle and may take touches there. By itself it is a plain colour.
///
/// For a mesh of your own, override `Draw`, which runs for every drawn frame:
/// `list.AddTriangles({.material = SharedMaterial().get()}, vertices, indices, WorldMatrix(), GetColor());`
class Graphic : public CanvasElement {
public:
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  float Alpha() const { return color_.a; }
  void SetAlpha(float alpha) { color_.a = alpha; }

  /// Null stands for the default: the texture times the colour.
  const std::shared_ptr<Material>& SharedMaterial() const { return material_; }
  void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }
  /// The material to change: a copy that only this graphic has.
  Material& OwnMaterial();

  bool IsRaycastTarget() const { return isRaycastTarget_; }
  void SetRaycastTarget(bool isTarget) { isRaycastTarget_ = isTarget; }
  /// How far beyond its rectangle it takes touches.
  void SetRaycastPadding(Insets padding) { raycastPadding_ = padding; }
  /// Leaves filters, groups, masks and other graphics out of account; `Canvas::Raycast` does not.
  bool IsTouchedAt(Vec2 screenPoint) const;
  /// The same for a point that `Canvas::ScreenToWorld` has brought into the world of the graphic's camera.
  bool IsTouchedAtWorld(Vec2 worldPoint) const;

  Rect LocalRect() const;

  void Draw(DrawList& list) override;
  void Describe(Fields& fields) override;

protected:
  const Mat4& WorldMatrix() const;
  /// Gives the node this size if it has neither a size nor stretching anchors.
  void OfferSize(Vec2 size);

private:
  Color color_;
  std::shared_ptr<Material> material_;
  std::weak_ptr<Material> ownMaterial_;
  bool isRaycastTarget_ = true;
  Insets raycastPadding_;
};

/// Takes touches and draws nothing.
class TouchArea final : public Graphic {
public:
  void Draw(DrawList&) override {}
};

}  // namespace Engine

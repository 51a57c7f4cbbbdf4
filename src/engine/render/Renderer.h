#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace Engine {

class DrawList;
class Material;

/// A component that draws, for every camera that sees its node's layer.
/// Renderers are drawn by sorting order, then from far (large z) to near, then in the order of the tree.
class Renderer : public Component {
public:
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  /// Null stands for the default: the texture times the colour.
  const std::shared_ptr<Material>& SharedMaterial() const { return material_; }
  void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }
  /// The material to change: a copy that only this renderer has.
  Material& OwnMaterial();

  /// Must leave the scene as it is. Frames are not always drawn, so nothing may depend on this being called.
  virtual void Draw(DrawList& list) = 0;

  void Describe(Fields& fields) override;

private:
  int sortingOrder_ = 0;
  std::shared_ptr<Material> material_;
  std::weak_ptr<Material> ownCopy_;
};

}  // namespace Engine

#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "ui/window/UIType.h"

namespace Engine {
class Camera;
class Canvas;
}  // namespace Engine

namespace Zorvik {
inline namespace UI {

/// The part of the `UIManager` that windows stand on: a camera, a canvas and a node for each layer, kept for the run.
class UIRoot {
public:
  static constexpr float ReferenceScreenWidth = 1080;
  static constexpr float ReferenceScreenHeight = 1920;
  /// The window letterboxes the game, so the screen always has the reference shape.
  static constexpr float currentAdapt = ReferenceScreenHeight / ReferenceScreenWidth;
  static constexpr Vec2 uiSize{ReferenceScreenWidth, ReferenceScreenHeight};

  const Ref<Node>& GetUILayerTransform(UILayer layer) const { return layers_.at(ToInt(layer)); }
  Camera& UICamera() const { return *uiCamera_; }
  Canvas& RootCanvas() const { return *canvas_; }
  float ScaleFactor() const;

  /// Where a point of the world lies within an interface node.
  Vec3 WorldToUIScreenLocalPos(Vec3 worldPosition, const Node& parent) const;

  /// Gives the interface camera the main camera's size, so that the interface and the board share one world.
  void MatchMainCamera();

protected:
  UIRoot();
  ~UIRoot() = default;

private:
  Ref<Camera> uiCamera_;
  Ref<Canvas> canvas_;
  std::vector<Ref<Node>> layers_;
};

}  // namespace UI

namespace Util {

/// Raises every canvas and renderer on and under `root` by the layer's sorting order and `addOrder`.
void ResetSortingOrder(Node& root, UILayer layer, int addOrder = 0);

}  // namespace Util
}  // namespace Zorvik

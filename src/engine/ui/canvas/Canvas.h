#pragma once

#include <span>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Renderer.h"

namespace Engine {

class Camera;
class Graphic;

/// Draws the graphics on and under its node in the order of the tree, at its own sorting order.
///
/// With a camera it is a root: 1080 x 1920, placed and scaled to fill that camera's view. Without one it stays where
/// its node is, either inside another canvas or as a label in the world. Disabling it hides all that is under it.
class Canvas final : public Renderer {
public:
  /// The topmost graphic of all canvases that takes a touch at this point; empty when there is none.
  static Ref<Graphic> Raycast(Vec2 screenPoint);
  /// The same for each point, in one search: a caller with many points to try saves most of the work.
  static std::vector<Ref<Graphic>> RaycastAll(std::span<const Vec2> screenPoints);
  /// Fits every root to its camera and rebuilds the layouts that have changed. Runs late in each frame by itself.
  static void UpdateAll();

  // Conversions through the camera of the node's root canvas, or else the main camera.
  static Ref<Camera> CameraOf(const Node& node);
  /// Where the screen point lies in the world that such a camera shows.
  static Vec2 ScreenToWorld(const Ref<Camera>& camera, Vec2 screenPoint);
  static Vec2 ScreenToLocal(const Node& node, Vec2 screenPoint);
  static Vec2 LocalToScreen(const Node& node, Vec2 localPoint = Vec2(0));
  /// Whether the point is in the node's rectangle, grown by `padding`.
  static bool ContainsScreenPoint(const Node& node, Vec2 screenPoint, Insets padding = {});
  /// The same for a point that `ScreenToWorld` has brought into the world of the node's camera.
  static bool ContainsWorldPoint(const Node& node, Vec2 worldPoint, Insets padding = {});
  /// The box around `target`'s rectangle in the space of `space`.
  static Rect RelativeBounds(const Node& space, const Node& target);

  void SetCamera(Ref<Camera> camera, float planeDistance = kDefaultPlaneDistance);
  /// Screen pixels for each unit of the canvas.
  float ScaleFactor() const;

  void Draw(DrawList& list) override;
  void Describe(Fields& fields) override;

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  static constexpr float kDefaultPlaneDistance = 10;

  void FitToCamera();

  Ref<Camera> camera_;
  float planeDistance_ = kDefaultPlaneDistance;
};

}  // namespace Engine

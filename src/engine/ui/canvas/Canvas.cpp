/*
 * Keeps a canvas with a camera fitted to that camera's view, converts points between screen, world
 * and node, and finds what lies under a point on the screen. Enabled canvases enter themselves in
 * a shared list, which the Layout hook goes through to fit them before the layout is rebuilt.
 * Conversions for a node use the camera of the nearest canvas that has one, or else the main
 * camera; without either, world and screen coordinates are taken as the same.
 */
#include "engine/ui/canvas/Canvas.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "engine/ui/canvas/CanvasPainter.h"
#include "engine/ui/canvas/TouchSearch.h"
#include "engine/ui/layout/Layout.h"

namespace Engine {
namespace {

const RegisterComponent<Canvas> kRegistration("Canvas");
const World::Hook kUpdateHook(Stage::Layout, &Canvas::UpdateAll);

// Made at first use, so it is ready whatever the order in which static objects are set up. The
// pointers own nothing: OnDisable must take out what OnEnable put in.
std::vector<Canvas*>& EnabledCanvases() {
  static std::vector<Canvas*> canvases;
  return canvases;
}

// The search begins at the parent, so a canvas does not count itself.
bool IsOutermost(const Canvas& canvas) {
  const Node* parent = canvas.GetNode().Parent();
  return !parent || !parent->GetInParent<Canvas>();
}

Rect LocalRectOf(const Node& node) {
  return node.HasRect() ? node.TryRect()->LocalRect() : Rect{};
}

}  // namespace

Ref<Graphic> Canvas::Raycast(Vec2 screenPoint) {
  return RaycastAll(std::span(&screenPoint, 1)).front();
}

std::vector<Ref<Graphic>> Canvas::RaycastAll(std::span<const Vec2> screenPoints) {
  // Points are then tested against the present layout, not that of the last frame.
  UpdateAll();
  TouchSearch search(screenPoints);
  for (const Canvas* canvas : EnabledCanvases()) {
    if (IsOutermost(*canvas)) search.Visit(*canvas);
  }
  return search.Topmost();
}

void Canvas::UpdateAll() {
  // Fitting sets the size of the canvas, which has to be in place when the layout is rebuilt.
  for (Canvas* canvas : EnabledCanvases()) canvas->FitToCamera();
  Layout::RebuildChanged();
}

// Begins at the node itself. A canvas without a camera is passed over, and one further up decides.
Ref<Camera> Canvas::CameraOf(const Node& node) {
  for (const Node* above = &node; above; above = above->Parent()) {
    const Canvas* canvas = above->Get<Canvas>();
    if (canvas && canvas->camera_) return canvas->camera_;
  }
  return Camera::Main();
}

Vec2 Canvas::ScreenToWorld(const Ref<Camera>& camera, Vec2 screenPoint) {
  return camera ? Vec2(camera->ScreenToWorldPoint(screenPoint)) : screenPoint;
}

Vec2 Canvas::ScreenToLocal(const Node& node, Vec2 screenPoint) {
  return node.ToLocal(Vec3(ScreenToWorld(CameraOf(node), screenPoint), node.Position().z));
}

Vec2 Canvas::LocalToScreen(const Node& node, Vec2 localPoint) {
  const Ref<Camera> camera = CameraOf(node);
  const Vec3 world = node.ToWorld(Vec3(localPoint, 0));
  return camera ? camera->WorldToScreenPoint(world) : Vec2(world);
}

bool Canvas::ContainsScreenPoint(const Node& node, Vec2 screenPoint, Insets padding) {
  return ContainsWorldPoint(node, ScreenToWorld(CameraOf(node), screenPoint), padding);
}

bool Canvas::ContainsWorldPoint(const Node& node, Vec2 worldPoint, Insets padding) {
  const Mat4& world = node.WorldMatrix();
  // A determinant of zero, as from a scale of 0 on x, means that the matrix has no inverse. Such a
  // node contains no point, and ToLocal is not called for it.
  const bool isFlattened = world[0].x * world[1].y == world[0].y * world[1].x;
  const Rect rect = LocalRectOf(node);
  const Rect padded{rect.min - Vec2(padding.left, padding.bottom), rect.max + Vec2(padding.right, padding.top)};
  return !isFlattened && padded.Contains(Vec2(node.ToLocal(Vec3(worldPoint, node.Position().z))));
}

// Takes all four corners, as a turn can make any of them the outermost: a 2 by 2 square turned by
// 45 degrees needs a box about 2.83 wide.
Rect Canvas::RelativeBounds(const Node& space, const Node& target) {
  const auto convert = [&](Vec2 point) { return Vec2(space.ToLocal(target.ToWorld(Vec3(point, 0)))); };
  const Rect rect = LocalRectOf(target);
  Rect bounds{convert(rect.min), convert(rect.min)};
  for (const Vec2 corner : {rect.max, Vec2(rect.min.x, rect.max.y), Vec2(rect.max.x, rect.min.y)}) {
    const Vec2 point = convert(corner);
    bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  }
  return bounds;
}

void Canvas::SetCamera(Ref<Camera> camera, float planeDistance) {
  camera_ = std::move(camera);
  planeDistance_ = planeDistance;
  FitToCamera();
}

// Measures how long the canvas height comes out on the screen; 2 means that a local unit covers
// two screen units.
float Canvas::ScaleFactor() const {
  return glm::distance(LocalToScreen(GetNode(), Vec2(0, Screen::kHeight)), LocalToScreen(GetNode())) / Screen::kHeight;
}

void Canvas::Draw(DrawList& list) {
  PaintCanvas(GetNode(), list);
}

void Canvas::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields("camera", camera_);
  fields("planeDistance", planeDistance_);
}

void Canvas::OnEnable() {
  Renderer::OnEnable();
  EnabledCanvases().push_back(this);
  FitToCamera();
}

void Canvas::OnDisable() {
  std::erase(EnabledCanvases(), this);
  Renderer::OnDisable();
}

// Scales the node so that the screen height in local units spans the height the camera sees, and
// divides by the parent's scale, which is applied on top. With an orthographic size of 5 and a
// height of 1000 that would be 10 / 1000 = 0.01, or 0.005 under a parent scaled by 2.
void Canvas::FitToCamera() {
  if (!camera_) return;
  Node& node = GetNode();
  const Node& eye = camera_->GetNode();
  const float parentScale = node.Parent() ? node.Parent()->WorldScale().y : 1;
  // No local scale can make up for a parent scaled to 0, and the scale below divides by it.
  if (parentScale == 0) return;
  node.Rect().SetSize(Screen::Size());

  // Moving the root makes every matrix under it stale, so it is moved only when it is out of place.
  const Vec3 scale(2 * camera_->OrthographicSize() / Screen::kHeight / parentScale);
  const Vec3 position = eye.Position() + Vec3(0, 0, planeDistance_);
  if (node.LocalScale() != scale) node.SetLocalScale(scale);
  if (node.Rotation() != eye.Rotation()) node.SetRotation(eye.Rotation());
  if (node.Position() != position) node.SetPosition(position);
}

}  // namespace Engine

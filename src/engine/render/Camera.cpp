/*
 * Derives a camera's whole view from one matrix, ClipToWorld, made of the node's place and turn,
 * the half height and the shape of the target. WorldToClip is its inverse, and the point
 * conversions and the bounds use one or the other, so a change to the view belongs in ClipToWorld.
 */
#include "engine/render/Camera.h"

#include <glm/matrix.hpp>

#include "engine/platform/Screen.h"
#include "engine/render/Geometry.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

const RegisterComponent<Camera> kRegistration("Camera");

}  // namespace

Ref<Camera> Camera::Main() {
  const auto isMain = [](const Ref<Camera>& camera) {
    return camera && camera->isMain_ && camera->IsEnabled() && camera->GetNode().IsActiveInHierarchy();
  };
  static Ref<Camera> last;
  // The tree is searched only when the last answer no longer qualifies. If several cameras are
  // marked, the one in use stays until then.
  if (!isMain(last)) {
    const auto cameras = World::Root().GetAllInChildren<Camera>();
    const auto found = std::ranges::find_if(cameras, isMain);
    last = found == cameras.end() ? nullptr : *found;
  }
  return last;
}

bool Camera::Sees(Layer layer) const {
  return layers_.empty() || std::ranges::find(layers_, layer) != layers_.end();
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
  return (Project(WorldToClip(), world) * 0.5f + 0.5f) * Screen::Size();
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screen) const {
  return {Project(ClipToWorld(), screen / Screen::Size() * 2.0f - 1.0f), 0};
}

Rect Camera::ViewBounds() const {
  return BoundsOf(ClipToWorld(), {Vec2(-1), Vec2(1)});
}

Mat4 Camera::WorldToClip() const {
  return glm::inverse(ClipToWorld());
}

Mat4 Camera::ClipToWorld() const {
  const Mat4& world = GetNode().WorldMatrix();
  // A target of the screen's size keeps the screen's exact shape, which whole pixels only come near.
  const bool hasOwnShape = target_ && target_->Size() != Vec2(Screen::PixelSize());
  const Vec2 shape = hasOwnShape ? target_->Size() : Screen::Size();
  // Only the direction of the node's x axis is used, so its scale does not zoom the view. An axis
  // of no length counts as unturned.
  const Vec2 axis = world[0];
  const Vec2 right = (axis == Vec2(0) ? Vec2(1, 0) : glm::normalize(axis)) * size_;
  // For an unturned node with size 9.6 and the screen's shape, the corner (1, 1) lies 5.4 right of
  // the node and 9.6 above it.
  return {Vec4(right * shape.x / shape.y, 0, 0), Vec4(-right.y, right.x, 0, 0), Vec4(0, 0, 1, 0),
          Vec4(Vec2(world[3]), 0, 1)};
}

void Camera::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("main", isMain_);
  fields("orthographicSize", size_);
  fields("depth", depth_);
  fields("layers", layers_);
  fields("clear", clear_);
  fields("background", background_);
}

}  // namespace Engine

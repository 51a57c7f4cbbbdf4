/*
 * Computes where a node is from its offset, rotation and scale, and caches the world matrix until
 * something at or above the node changes. Setters mark the matrix stale down the tree, and
 * WorldMatrix rebuilds it on demand from the parent's. With a rectangle, the offset counts from an
 * anchor point that moves with the parent's rectangle, so local positions are derived and not
 * stored.
 */
#include "engine/scene/Transform.h"

#include <utility>

#include <glm/gtx/euler_angles.hpp>

#include "engine/scene/Node.h"

namespace Engine {
namespace {

constexpr float kTiny = 1e-20f;

Mat4 RotationMatrix(Vec3 degrees) {
  // Gives the exact identity, which SetRotation compares against.
  if (degrees == Vec3(0)) return Mat4(1);
  const Vec3 radians = glm::radians(degrees);
  return glm::eulerAngleYXZ(radians.y, radians.x, radians.z);
}

Vec3 EulerAngles(const Mat4& rotation) {
  Vec3 radians{0};
  glm::extractEulerAngleYXZ(rotation, radians.y, radians.x, radians.z);
  return glm::degrees(radians);
}

// Leaves scale out, so the result is a pure rotation that can be split into angles and inverted by
// transposing.
Mat4 WorldRotation(const Node* node) {
  return node ? WorldRotation(node->Parent()) * RotationMatrix(node->LocalRotation()) : Mat4(1);
}

}  // namespace

Vec3 Transform::LocalPosition() const {
  return offset_ + AnchorPoint();
}

void Transform::SetLocalPosition(Vec3 position) {
  offset_ = position - AnchorPoint();
  InvalidateWorld();
}

void Transform::SetLocalRotation(Vec3 degrees) {
  rotation_ = degrees;
  InvalidateWorld();
}

void Transform::SetLocalScale(Vec3 scale) {
  scale_ = scale;
  InvalidateWorld();
}

void Transform::SetPosition(Vec3 position) {
  const Transform* parent = ParentTransform();
  SetLocalPosition(parent ? parent->ToLocal(position) : position);
}

Vec3 Transform::Rotation() const {
  return EulerAngles(WorldRotation(static_cast<const Node*>(this)));
}

void Transform::SetRotation(Vec3 degrees) {
  const Mat4 above = WorldRotation(Self().Parent());
  // With no rotation above, the angles are kept as given; taking them back out of a matrix would
  // turn 270 into -90.
  SetLocalRotation(above == Mat4(1) ? degrees : EulerAngles(glm::transpose(above) * RotationMatrix(degrees)));
}

Vec3 Transform::WorldScale() const {
  const Transform* parent = ParentTransform();
  return parent ? parent->WorldScale() * scale_ : scale_;
}

const Mat4& Transform::WorldMatrix() const {
  if (!isWorldStale_) return world_;
  Mat4 local = RotationMatrix(rotation_);
  for (int axis = 0; axis < 3; ++axis) local[axis] *= scale_[axis];
  local[3] = Vec4(LocalPosition(), 1);
  const Transform* parent = ParentTransform();
  // Refreshes the parents first, so a node that is up to date has no stale node above it.
  // InvalidateWorld relies on this to stop early.
  world_ = parent ? parent->WorldMatrix() * local : local;
  isWorldStale_ = false;
  return world_;
}

Vec3 Transform::ToLocal(Vec3 worldPoint) const {
  const Mat4& world = WorldMatrix();
  if (std::abs(glm::determinant(world)) > kTiny) return TransformPoint(glm::inverse(world), worldPoint);

  // The matrix has no usable inverse, so the point is projected on each axis. With x scaled by 2,
  // a point 6 along x gives 12 / 4 = 3.
  const Vec3 fromOrigin = worldPoint - Position();
  Vec3 local{0};
  for (int i = 0; i < 3; ++i) {
    const Vec3 axis = world[i];
    if (const float square = glm::dot(axis, axis); square > kTiny) local[i] = glm::dot(fromOrigin, axis) / square;
  }
  return local;
}

RectTransform& Transform::Rect() {
  if (!rect_) {
    rect_ = std::make_unique<RectTransform>(*this);
    // Children with rectangles now measure against this one, so their cached sizes must go too.
    InvalidateRect();
  }
  return *rect_;
}

void Transform::CopyTransform(const Transform& other) {
  offset_ = other.offset_;
  rotation_ = other.rotation_;
  scale_ = other.scale_;
  // Bypasses Reshape, so the call below has to drop the cached size.
  if (other.rect_) Rect().shape_ = other.rect_->shape_;
  InvalidateRect();
}

void Transform::InvalidateWorld() {
  // Under a stale node every node is stale already.
  if (std::exchange(isWorldStale_, true)) return;
  for (const auto& child : Self().children_) child->InvalidateWorld();
}

void Transform::InvalidateRect() {
  InvalidateWorld();
  // The walk may end here, as children of a node without a rectangle do not depend on any size
  // above. It does not end at a stale matrix, because sizes are cached separately.
  if (!rect_) return;
  rect_->size_.reset();
  for (const auto& child : Self().children_) child->InvalidateRect();
}

Node& Transform::Self() {
  // Relies on each Transform being the base of a Node.
  return static_cast<Node&>(*this);
}

const Transform* Transform::ParentTransform() const {
  return static_cast<const Node*>(this)->parent_;
}

Vec3 Transform::AnchorPoint() const {
  return rect_ ? Vec3(rect_->AnchorPoint(), 0) : Vec3(0);
}

}  // namespace Engine

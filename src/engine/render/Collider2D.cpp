/*
 * Finds the nearest collider under a screen point. Raycast turns the point into a world point once
 * and asks each collider's OverlapPoint, which takes it into the node's space, where the
 * subclass's Contains tests the shape. Offsets, sizes and radii therefore scale and turn with the
 * node.
 */
#include "engine/render/Collider2D.h"

#include <glm/matrix.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Geometry.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

const RegisterComponent<BoxCollider2D> kBoxRegistration("BoxCollider2D");
const RegisterComponent<CircleCollider2D> kCircleRegistration("CircleCollider2D");

float WorldZ(const Component& component) {
  return component.GetNode().WorldMatrix()[3].z;
}

}  // namespace

Ref<Collider2D> Collider2D::Raycast(const Camera& camera, Vec2 screenPoint, float maxDistance) {
  const Vec2 point = camera.ScreenToWorldPoint(screenPoint);
  Ref<Collider2D> nearest;
  for (const auto& collider : World::Root().GetAllInChildren<Collider2D>()) {
    const float distance = WorldZ(*collider) - WorldZ(camera);
    if (collider->IsActiveAndEnabled() && distance >= 0 && distance <= maxDistance && collider->OverlapPoint(point)) {
      nearest = collider;
      // Each hit lowers the limit for the rest: of hits at 5, 3 and 4, the one at 3 stays. At
      // equal distances the later one wins.
      maxDistance = distance;
    }
  }
  return nearest;
}

bool Collider2D::OverlapPoint(Vec2 world) const {
  const Mat4 toWorld = Flatten(GetNode().WorldMatrix());
  // A node scaled to nothing has no inverse, so no point overlaps it.
  return glm::determinant(toWorld) != 0 && Contains(Project(glm::inverse(toWorld), world) - offset_);
}

void Collider2D::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("offset", offset_);
}

void BoxCollider2D::Describe(Fields& fields) {
  Collider2D::Describe(fields);
  fields("boxSize", size_);
}

bool BoxCollider2D::Contains(Vec2 fromCenter) const {
  return Rect{size_ * -0.5f, size_ * 0.5f}.Contains(fromCenter);
}

void CircleCollider2D::Describe(Fields& fields) {
  Collider2D::Describe(fields);
  fields("radius", radius_);
}

bool CircleCollider2D::Contains(Vec2 fromCenter) const {
  return glm::length(fromCenter) <= radius_;
}

}  // namespace Engine

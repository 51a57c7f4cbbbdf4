#pragma once

#include <limits>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {

class Camera;

/// A shape in its node's plane that a pointer ray can hit.
class Collider2D : public Component {
public:
  /// The nearest enabled collider, on any layer, under a screen point and at most `maxDistance` in front of the
  /// camera. Of equally near ones, the last in the tree. Empty when there is none.
  static Ref<Collider2D> Raycast(const Camera& camera, Vec2 screenPoint,
                                 float maxDistance = std::numeric_limits<float>::infinity());

  bool OverlapPoint(Vec2 world) const;
  /// Where the shape's centre is in the node's space.
  void SetOffset(Vec2 offset) { offset_ = offset; }

  void Describe(Fields& fields) override;

private:
  virtual bool Contains(Vec2 fromCenter) const = 0;

  Vec2 offset_{0};
};

class BoxCollider2D final : public Collider2D {
public:
  void SetSize(Vec2 size) { size_ = size; }
  void Describe(Fields& fields) override;

private:
  bool Contains(Vec2 fromCenter) const override;

  Vec2 size_{1};
};

class CircleCollider2D final : public Collider2D {
public:
  void SetRadius(float radius) { radius_ = radius; }
  void Describe(Fields& fields) override;

private:
  bool Contains(Vec2 fromCenter) const override;

  float radius_ = 0.5f;
};

}  // namespace Engine

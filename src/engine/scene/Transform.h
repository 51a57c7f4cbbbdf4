#pragma once

#include <memory>

#include "engine/base/Math.h"
#include "engine/scene/RectTransform.h"

namespace Engine {

class Node;

/// Where a `Node` is: its position, rotation and scale within its parent. Angles are degrees, anticlockwise about z.
class Transform {
public:
  Vec3 LocalPosition() const;
  void SetLocalPosition(Vec3 position);
  /// Keeps z.
  void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, offset_.z)); }

  /// Euler angles, applied about z, then x, then y.
  Vec3 LocalRotation() const { return rotation_; }
  void SetLocalRotation(Vec3 degrees);
  void SetLocalAngle(float degrees) { SetLocalRotation({0, 0, degrees}); }

  Vec3 LocalScale() const { return scale_; }
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

  /// In the world.
  Vec3 Position() const { return WorldMatrix()[3]; }
  void SetPosition(Vec3 position);
  Vec3 Rotation() const;
  void SetRotation(Vec3 degrees);
  Vec3 WorldScale() const;

  const Mat4& WorldMatrix() const;
  Vec3 ToWorld(Vec3 localPoint) const { return TransformPoint(WorldMatrix(), localPoint); }
  /// An axis that is scaled to nothing gives 0.
  Vec3 ToLocal(Vec3 worldPoint) const;

  /// Its layout rectangle, made on first use: of size 0 and anchored to the parent's centre.
  RectTransform& Rect();
  const RectTransform* TryRect() const { return rect_.get(); }
  bool HasRect() const { return rect_ != nullptr; }

protected:
  Transform() = default;
  ~Transform() = default;

  void CopyTransform(const Transform& other);
  void InvalidateWorld();
  /// After the rectangle or the parent has changed.
  void InvalidateRect();

private:
  friend class RectTransform;

  Node& Self();
  const Transform* ParentTransform() const;
  Vec3 AnchorPoint() const;

  // From the anchor point, which is the parent's origin for a node without a rectangle.
  Vec3 offset_{0};
  Vec3 rotation_{0};
  Vec3 scale_{1};
  std::unique_ptr<RectTransform> rect_;
  mutable Mat4 world_{1};
  mutable bool isWorldStale_ = true;
};

}  // namespace Engine

#pragma once

#include <optional>

#include "engine/base/Math.h"

namespace Engine {

class Transform;

/// The rectangle of an interface node, tied to its parent's by two anchors. Anchors and pivot are fractions from the
/// bottom left; the node's origin lies at the pivot.
class RectTransform {
public:
  explicit RectTransform(Transform& transform) : transform_(transform) {}
  RectTransform(const RectTransform&) = delete;

  Vec2 AnchorMin() const { return shape_.anchorMin; }
  Vec2 AnchorMax() const { return shape_.anchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);
  /// Makes it cover its parent.
  void Fill();

  Vec2 Pivot() const { return shape_.pivot; }
  void SetPivot(Vec2 pivot);

  /// The pivot's distance from its place between the anchors.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);

  /// How much larger it is than the span of its anchors.
  Vec2 SizeDelta() const { return shape_.sizeDelta; }
  void SetSizeDelta(Vec2 sizeDelta);

  Vec2 Size() const;
  void SetSize(Vec2 size);
  void SetWidth(float width) { SetSize({width, Size().y}); }
  void SetHeight(float height) { SetSize({Size().x, height}); }

  /// Its bottom left and top right corners, each from its own anchor.
  Vec2 OffsetMin() const;
  Vec2 OffsetMax() const;
  void SetOffsets(Vec2 min, Vec2 max);

  /// In the node's own space.
  Rect LocalRect() const;
  /// The box around its corners in the world.
  Rect WorldRect() const;

private:
  friend class Transform;

  struct Shape {
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 sizeDelta{0};

    bool operator==(const Shape&) const = default;
  };

  void Reshape(const Shape& shape);
  Rect ParentRect() const;
  Vec2 AnchorSpan() const;
  Vec2 AnchorPoint() const;

  Transform& transform_;
  Shape shape_;
  mutable std::optional<Vec2> size_;
};

}  // namespace Engine

/*
 * Keeps a rectangle as anchors, pivot and size delta, and derives its size and corners from the
 * parent's rectangle on demand. Changes of shape go through Reshape, which drops cached results
 * and reports the layout change. The position is not part of the shape: it is the offset stored in
 * the Transform.
 */
#include "engine/scene/RectTransform.h"

#include "engine/scene/Node.h"

namespace Engine {

// Keeps the size delta, so the size follows the new span: with delta 20 in a parent 100 wide,
// going from 0.5..0.5 to 0..1 turns a width of 20 into 120.
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  Reshape({min, max, shape_.pivot, shape_.sizeDelta});
}

void RectTransform::Fill() {
  SetAnchors(Vec2(0), Vec2(1));
  SetOffsets(Vec2(0), Vec2(0));
}

void RectTransform::SetPivot(Vec2 pivot) {
  Reshape({shape_.anchorMin, shape_.anchorMax, pivot, shape_.sizeDelta});
}

Vec2 RectTransform::AnchoredPosition() const {
  return transform_.offset_;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  transform_.offset_ = Vec3(position, transform_.offset_.z);
  transform_.InvalidateWorld();
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
  Reshape({shape_.anchorMin, shape_.anchorMax, shape_.pivot, sizeDelta});
}

Vec2 RectTransform::Size() const {
  // Cached until Transform::InvalidateRect resets it, here or from a node above.
  if (!size_) size_ = AnchorSpan() + shape_.sizeDelta;
  return *size_;
}

void RectTransform::SetSize(Vec2 size) {
  SetSizeDelta(size - AnchorSpan());
}

Vec2 RectTransform::OffsetMin() const {
  return AnchoredPosition() - shape_.sizeDelta * shape_.pivot;
}

Vec2 RectTransform::OffsetMax() const {
  return OffsetMin() + shape_.sizeDelta;
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  // The size delta must be set first, as the next line reads it. Offsets 10 and -20 with pivot 0.5
  // give delta -30 and position -5.
  SetSizeDelta(max - min);
  SetAnchoredPosition(min + shape_.sizeDelta * shape_.pivot);
}

Rect RectTransform::LocalRect() const {
  const Vec2 min = -Size() * shape_.pivot;
  return {min, min + Size()};
}

Rect RectTransform::WorldRect() const {
  const Rect local = LocalRect();
  const Vec2 first = transform_.ToWorld(Vec3(local.min, 0));
  Rect box{first, first};
  // Under rotation any corner can be the outermost, so two opposite ones are not enough.
  for (const Vec2 corner : {Vec2(local.min.x, local.max.y), local.max, Vec2(local.max.x, local.min.y)}) {
    const Vec2 point = transform_.ToWorld(Vec3(corner, 0));
    box = {glm::min(box.min, point), glm::max(box.max, point)};
  }
  return box;
}

void RectTransform::Reshape(const Shape& shape) {
  if (shape == shape_) return;
  shape_ = shape;
  transform_.InvalidateRect();
  transform_.Self().MarkLayoutChanged();
}

Rect RectTransform::ParentRect() const {
  const Transform* parent = transform_.ParentTransform();
  return parent && parent->rect_ ? parent->rect_->LocalRect() : Rect{};
}

Vec2 RectTransform::AnchorSpan() const {
  return ParentRect().Size() * (shape_.anchorMax - shape_.anchorMin);
}

Vec2 RectTransform::AnchorPoint() const {
  const Rect parent = ParentRect();
  // The pivot picks the place between the anchors: for anchors 0 and 1, pivot 0.25 and a parent
  // from -100 to 100 it is -50.
  return parent.min + parent.Size() * glm::mix(shape_.anchorMin, shape_.anchorMax, shape_.pivot);
}

}  // namespace Engine

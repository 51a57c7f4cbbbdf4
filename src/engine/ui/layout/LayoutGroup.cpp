/*
 * Holds what the layout groups share: which children take part, the room within the padding, where
 * aligned content starts and how an item is put in place. A derived group works out its lengths
 * from these and hands each item to Place once for each axis.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/scene/Fields.h"
#include "engine/ui/layout/LayoutElement.h"

namespace Engine {

void LayoutGroup::SetPadding(Insets padding) {
  padding_ = padding;
  MarkChanged();
}

void LayoutGroup::SetSpacing(Vec2 spacing) {
  spacing_ = spacing;
  MarkChanged();
}

void LayoutGroup::SetAlignment(Alignment alignment) {
  alignment_ = alignment;
  MarkChanged();
}

void LayoutGroup::Describe(Fields& fields) {
  LayoutController::Describe(fields);
  fields("padding", padding_);
  fields("spacing", spacing_);
  fields("align", alignment_);
}

std::vector<Node*> LayoutGroup::Items() const {
  std::vector<Node*> items;
  for (int i = 0; i < GetNode().ChildCount(); ++i) {
    Node& child = GetNode().Child(i);
    const LayoutElement* element = LayoutElement::Of(child);
    // An enabled element decides alone. Without one, a rectangle or a source of size is enough.
    const bool isLaidOut = element ? !element->IsIgnored() : child.HasRect() || child.Get<LayoutSource>();
    if (child.IsActive() && isLaidOut) items.push_back(&child);
  }
  return items;
}

float LayoutGroup::PaddingAlong(Axis axis) const {
  return axis == kHorizontal ? padding_.left + padding_.right : padding_.top + padding_.bottom;
}

float LayoutGroup::Room(Axis axis) const {
  return GetNode().Rect().Size()[axis] - PaddingAlong(axis);
}

float LayoutGroup::AlignedStart(Axis axis, float contentSize) const {
  const float padding = axis == kHorizontal ? padding_.left : padding_.top;
  // With room 200, content 120 and a leading share of 0.5, the start is 40 past the padding.
  // Content larger than the room makes the difference negative and sticks out by the same shares.
  return padding + (Room(axis) - contentSize) * LeadingShare(alignment_)[axis];
}

void LayoutGroup::Place(Node& item, Axis axis, float start, float size) {
  const Vec2 topLeft(0, 1);
  RectTransform& rect = item.Rect();
  if (rect.AnchorMin() != topLeft || rect.AnchorMax() != topLeft) {
    // The size of a stretched rectangle depends on its anchors, so it is read before they move and
    // written back after. Otherwise the axis that is not being placed would lose its length.
    const Vec2 stretchedSize = rect.Size();
    rect.SetAnchors(topLeft, topLeft);
    rect.SetSize(stretchedSize);
  }
  SetSizeAlong(item, axis, size);
  Vec2 position = rect.AnchoredPosition();
  // The start is measured downwards while y grows upwards, hence the minus signs. Start 10, size
  // 40 and a pivot of 0.5 give x = 30 or y = -30.
  position[axis] = axis == kHorizontal ? start + size * rect.Pivot().x : -start - size * (1 - rect.Pivot().y);
  rect.SetAnchoredPosition(position);
}

}  // namespace Engine

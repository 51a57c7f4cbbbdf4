/*
 * Places items one after another along a direction and aligns each by itself across it. ItemSize
 * gives the lengths for both the preferred size and the placing, so that the two agree. Flexible
 * items share what is left of the room along the direction.
 */
#include "engine/ui/layout/LinearLayout.h"

#include "engine/scene/Fields.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/LayoutElement.h"

namespace Engine {
namespace {

const RegisterComponent<HorizontalLayout> kHorizontalRegistration("HorizontalLayout");
const RegisterComponent<VerticalLayout> kVerticalRegistration("VerticalLayout");

float FlexibleShare(const Node& item) {
  const LayoutElement* element = LayoutElement::Of(item);
  return element ? element->Flexible() : 0;
}

}  // namespace

float LinearLayout::PreferredSize(Axis axis) const {
  const std::vector<Node*> items = Items();
  // The check for an empty list matters because size() is unsigned, and 0 - 1 would wrap to a huge
  // number.
  float size = axis == direction_ && !items.empty() ? Spacing()[axis] * (items.size() - 1) : 0;
  for (Node* item : items) {
    const float itemSize = ItemSize(*item, axis);
    size = axis == direction_ ? size + itemSize : std::max(size, itemSize);
  }
  return size + PaddingAlong(axis);
}

void LinearLayout::Describe(Fields& fields) {
  LayoutGroup::Describe(fields);
  fields("fitChildren", fitsChildren_);
  fields("stretch", stretches_);
}

void LinearLayout::ArrangeChildren(Axis axis) {
  if (axis == direction_) {
    ArrangeAlong();
  } else {
    ArrangeAcross(axis);
  }
}

void LinearLayout::ArrangeAlong() {
  const std::vector<Node*> items = Items();
  float shares = 0;
  for (const Node* item : items) shares += FlexibleShare(*item);
  const float needed = PreferredSize(direction_) - PaddingAlong(direction_);
  // This is negative when the items need more than there is, and flexible items then shrink.
  // Without flexible items the difference is left to the alignment.
  const float spare = shares > 0 ? Room(direction_) - needed : 0;

  // With flexible items this sum is the whole room, so the alignment has no effect on the start.
  float start = AlignedStart(direction_, needed + spare);
  for (Node* item : items) {
    // With 100 to spare and shares of 1 and 3, the items get 25 and 75.
    const float extra = shares > 0 ? spare * FlexibleShare(*item) / shares : 0;
    const float size = std::max(0.0f, ItemSize(*item, direction_) + extra);
    Place(*item, direction_, start, size);
    start += size + Spacing()[direction_];
  }
}

void LinearLayout::ArrangeAcross(Axis axis) {
  for (Node* item : Items()) {
    float size = stretches_ ? Room(axis) : ItemSize(*item, axis);
    // A long text in a column wraps or shrinks instead of sticking out.
    if (fitsChildren_ && axis == kHorizontal && item->Get<LayoutSource>()) size = std::min(size, Room(axis));
    Place(*item, axis, AlignedStart(axis, size), size);
  }
}

float LinearLayout::ItemSize(Node& item, Axis axis) const {
  const bool isFlexible = axis == direction_ && FlexibleShare(item) > 0;
  const ContentSizeFitter* fitter = item.Get<ContentSizeFitter>();
  std::optional<float> size;
  // A flexible item starts from its preferred size and not from its present one, which already
  // holds the extra from the last pass and would grow with each rebuild.
  if (fitsChildren_ || isFlexible || (fitter && fitter->Fits(axis))) {
    size = Layout::PreferredSize(item, axis);
  } else if (const LayoutElement* element = LayoutElement::Of(item)) {
    // The present size stands in for the content here, so an element can limit an item that is not
    // otherwise fitted.
    size = element->Adjust(axis, item.Rect().Size()[axis]);
  }
  // A flexible item with no preferred size starts at 0 and lives on its share alone.
  return size.value_or(isFlexible ? 0 : item.Rect().Size()[axis]);
}

}  // namespace Engine

/*
 * Decides at the start of a drag whether this view or the parent takes it, and holds to that until
 * the next drag starts. Other events stay with this view.
 */
#include "ui/widgets/VHScrollRectComponent.h"

#include "engine/scene/Fields.h"

namespace Zorvik::UI {
namespace {

const RegisterComponent<VHScrollRectComponent> kRegistration("VHScrollRectComponent");

}  // namespace

void VHScrollRectComponent::OnPointer(const PointerEvent& event) {
  using enum PointerEventType;
  if (event.type == BeginDrag) {
    // The drag's own movement, which a mouse and a finger both report.
    const Vec2 travel = glm::abs(event.delta);
    // In a vertical view a travel of (3, 8) is its own; equal travel on both axes goes to the
    // parent.
    isSelf_ = isVertical_ ? travel.x < travel.y : travel.x > travel.y;
  }
  const bool isDrag = event.type == BeginDrag || event.type == Drag || event.type == EndDrag;
  if (!isDrag || isSelf_ || !parentScroll_) {
    ScrollRect::OnPointer(event);
  } else if (parentScroll_->IsActiveAndEnabled()) {
    parentScroll_->OnPointer(event);
  }
}

void VHScrollRectComponent::Describe(Fields& fields) {
  ScrollRect::Describe(fields);
  fields("parentScroll", parentScroll_);
  fields("isVertical", isVertical_);
}

}  // namespace Zorvik::UI

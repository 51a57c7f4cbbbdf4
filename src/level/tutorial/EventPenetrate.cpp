/*
 * Decides for each touch, from where the target lies on the screen at that moment, whether the
 * node takes it, and lists the target among the component's fields.
 */
#include "level/tutorial/EventPenetrate.h"

#include "engine/scene/Fields.h"
#include "engine/ui/canvas/Canvas.h"

namespace Zorvik::UI {
namespace {

const RegisterComponent<EventPenetrate> kRegistration("EventPenetrate");

}  // namespace

bool EventPenetrate::AcceptsTouch(Vec2 screenPoint) const {
  return !target_ || !Canvas::ContainsScreenPoint(*target_, screenPoint);
}

void EventPenetrate::Describe(Fields& fields) {
  CanvasElement::Describe(fields);
  fields("target", target_);
}

}  // namespace Zorvik::UI

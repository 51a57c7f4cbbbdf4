/*
 * Keeps one signal per event type and emits it when that event arrives. Handles works backwards
 * from the listeners, so what the node takes changes as they come and go.
 */
#include "engine/ui/input/EventTrigger.h"

namespace Engine {
namespace {

const RegisterComponent<EventTrigger> kRegistration("EventTrigger");

Gesture GestureOf(PointerEventType type) {
  using enum PointerEventType;
  switch (type) {
    case Enter:
    case Exit: return Gesture::Hover;
    case InitializePotentialDrag:
    case BeginDrag:
    case Drag:
    case EndDrag: return Gesture::Drag;
    case Drop: return Gesture::Drop;
    case Scroll: return Gesture::Wheel;
    // Covers the events of the selected node too, so a listener for Submit alone makes the node
    // take presses.
    default: return Gesture::Press;
  }
}

}  // namespace

bool EventTrigger::Handles(Gesture gesture) const {
  return std::ranges::any_of(EnumValues<PointerEventType>(),
                             [&](PointerEventType type) { return GestureOf(type) == gesture && HasListener(type); });
}

void EventTrigger::OnPointer(const PointerEvent& event) {
  if (const auto signal = signals_.find(event.type); signal != signals_.end()) signal->second.Emit(event);
}

bool EventTrigger::HasListener(PointerEventType type) const {
  const auto signal = signals_.find(type);
  // On() creates an entry merely by being called, so an entry alone does not prove a listener.
  return signal != signals_.end() && !signal->second.IsEmpty();
}

}  // namespace Engine

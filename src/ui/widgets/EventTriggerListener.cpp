/*
 * Maps a pointer event's type to one signal member and emits that signal with the node before the
 * base trigger handles the same event. The listener query goes through the same mapping, so it
 * agrees with the emitting on which member serves a type.
 */
#include "ui/widgets/EventTriggerListener.h"

namespace Zorvik::UI {
namespace {

const RegisterComponent<EventTriggerListener> kRegistration("EventTriggerListener");

}  // namespace

void EventTriggerListener::OnPointer(const PointerEvent& event) {
  DelegateOf(event.type).Emit(GetNode());
  EventTrigger::OnPointer(event);
}

bool EventTriggerListener::HasListener(PointerEventType type) const {
  return !DelegateOf(type).IsEmpty() || EventTrigger::HasListener(type);
}

const EventTriggerListener::VoidDelegate& EventTriggerListener::DelegateOf(PointerEventType type) const {
  using enum PointerEventType;
  switch (type) {
    case Enter: return onEnter;
    case Exit: return onExit;
    case Down: return onDown;
    case Up: return onUp;
    case Click: return onClick;
    case InitializePotentialDrag: return onInitializePotentialDrag;
    case BeginDrag: return onBeginDrag;
    case Drag: return onDrag;
    case EndDrag: return onEndDrag;
    case Drop: return onDrop;
    case Scroll: return onScroll;
    case Select: return onSelect;
    case Deselect: return onDeselect;
    case UpdateSelected: return onUpdateSelect;
    case Move: return onMove;
    case Submit: return onSubmit;
    // Leaves the switch for the return below, which also gives a value outside the enumeration a
    // delegate.
    case Cancel: break;
  }
  return onCancel;
}

}  // namespace Zorvik::UI

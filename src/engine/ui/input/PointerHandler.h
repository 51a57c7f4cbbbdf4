#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Math.h"
#include "engine/scene/Node.h"

namespace Engine {

// `Select` and what follows it go to the selected node: the one pressed last, or the one given the focus.
ENGINE_ENUM(PointerEventType, Enter, Exit, Down, Up, Click, InitializePotentialDrag, BeginDrag, Drag, EndDrag, Drop,
            Scroll, Select, Deselect, UpdateSelected, Move, Submit, Cancel);

/// Each gesture goes to the nearest node, from the touched one upward, that has a handler for it.
enum class Gesture { Hover, Press, Drag, Drop, Wheel };

/// Positions are in `Screen` pixels.
struct PointerEvent {
  PointerEventType type = PointerEventType::Down;
  int fingerId = 0;
  Vec2 position{0};
  Vec2 pressPosition{0};
  /// The pointer's movement in this frame, the wheel's notches, or the direction of an arrow key.
  Vec2 delta{0};
};

/// A component that hears from the `EventSystem`. All enabled handlers of the chosen node get the event.
class PointerHandler : public Component {
public:
  virtual bool Handles(Gesture gesture) const = 0;
  /// Declining a drag in this direction hands it to a handler further up that wants it.
  virtual bool WantsDrag(Vec2 /*direction*/) const { return true; }
  virtual void OnPointer(const PointerEvent& event) = 0;
};

}  // namespace Engine

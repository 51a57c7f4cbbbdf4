#pragma once

#include "engine/ui/input/PointerHandler.h"

/// Turns touches, the wheel and keys into events for the interface, once a frame and whatever the time scale.
namespace Engine::EventSystem {

/// The global input switch. Turning it off cancels the presses and drags under way.
void SetEnabled(bool enabled);
bool IsEnabled();

/// The node that a gesture at this point would reach; null when there is none.
Node* TargetAt(Vec2 screenPoint, Gesture gesture = Gesture::Press);
/// The same for a gesture that touched this node: it or the nearest above it that handles the gesture.
Node* TargetOf(Node* touched, Gesture gesture = Gesture::Press);
/// Whether any graphic takes touches at this point.
bool IsOverInterface(Vec2 screenPoint);

Ref<Node> Selected();
void Select(const Ref<Node>& node);

}  // namespace Engine::EventSystem

/*
 * Polls the input once per Dispatch and sends it to pointer handlers as events. A touch is
 * resolved by raycast to a graphic's node, from which the search climbs to the nearest node
 * handling the gesture. Each finger then keeps its targets in `state.pointers` from Press through
 * Follow to Release, so later events reach the node first pressed or dragged, wherever the finger
 * goes. Hover, wheel and keys need no such entry; keys go to the selected node.
 */
#include "engine/ui/input/EventSystem.h"

#include <array>
#include <utility>

#include "engine/base/Diagnostics.h"
#include "engine/base/OrderedMap.h"
#include "engine/platform/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Graphic.h"

namespace Engine::EventSystem {
namespace {

using enum PointerEventType;

constexpr float kDragThreshold = 16;

/// One finger, from its press to its release.
struct Pointer {
  PointerEvent event;
  // Where the press landed, before any climbing; drag targets are searched from here.
  Ref<Node> touched;
  // Emptied when another node takes over the drag, which rules out a click.
  Ref<Node> pressed;
  Ref<Node> dragged;
  // Stays set for the rest of the press, even if no drag target was found, so the search runs
  // once.
  bool hasLeftThreshold = false;
};

struct State {
  bool isEnabled = true;
  OrderedMap<int, Pointer> pointers;
  Ref<Node> hovered;
  Vec2 hoverPosition{0};
  Ref<Node> selected;
} state;

Node* Touched(Vec2 screenPoint) {
  const Ref<Graphic> graphic = Canvas::Raycast(screenPoint);
  return graphic ? &graphic->GetNode() : nullptr;
}

// Collects references first, because a handler called by Send may change the node's components.
std::vector<Ref<PointerHandler>> HandlersOf(const Node& node) {
  std::vector<Ref<PointerHandler>> handlers;
  for (const auto& component : node.Components()) {
    auto* handler = dynamic_cast<PointerHandler*>(component.get());
    if (handler && handler->IsActiveAndEnabled()) handlers.emplace_back(handler);
  }
  return handlers;
}

// Climbs from the node itself to the root and gives null when no enabled handler passes the test.
template <class Test>
Node* NearestWhere(Node* node, Test test) {
  while (node && std::ranges::none_of(HandlersOf(*node), [&](const auto& handler) { return test(*handler); })) {
    node = node->Parent();
  }
  return node;
}

Node* Nearest(Node* node, Gesture gesture) {
  return NearestWhere(node, [&](const PointerHandler& handler) { return handler.Handles(gesture); });
}

Node* DragTarget(Node* touched, Vec2 direction) {
  Node* willing = NearestWhere(touched, [&](const PointerHandler& handler) {
    return handler.Handles(Gesture::Drag) && handler.WantsDrag(direction);
  });
  // If every drag handler declines this direction, the nearest one gets the drag all the same.
  return willing ? willing : Nearest(touched, Gesture::Drag);
}

void Send(const Ref<Node>& node, PointerEventType type, PointerEvent event = {}) {
  if (!node) return;
  event.type = type;
  for (const auto& handler : HandlersOf(*node)) {
    if (handler) Guarded([&] { handler->OnPointer(event); });
  }
}

bool IsHeldByAnother(const Node* node) {
  return node && std::ranges::any_of(state.pointers, [&](const auto& entry) {
           return entry.second.pressed.Get() == node || entry.second.dragged.Get() == node;
         });
}

void Press(const Touch& touch) {
  Node* touched = Touched(touch.position);
  Node* pressed = Nearest(touched, Gesture::Press);
  // A second finger on a held node gets no entry, so DispatchTouch ignores it until it presses
  // anew.
  if (IsHeldByAnother(pressed)) return;
  const Pointer pointer{{Down, touch.fingerId, touch.position, touch.position}, touched, pressed};
  state.pointers[touch.fingerId] = pointer;
  // Also runs with null, so a press on empty space clears the selection.
  EventSystem::Select(pointer.pressed);
  Send(pointer.pressed, Down, pointer.event);
  // There is no direction yet, so this goes to the nearest drag handler, which need not be the one
  // that BeginDragging chooses.
  Send(Nearest(pointer.touched.Get(), Gesture::Drag), InitializePotentialDrag, pointer.event);
}

void BeginDragging(Pointer& pointer, Vec2 direction) {
  pointer.hasLeftThreshold = true;
  Node* target = DragTarget(pointer.touched.Get(), direction);
  // This finger's own entry counts in IsHeldByAnother too, hence the exception for the node it has
  // pressed itself.
  if (!target || (target != pointer.pressed.Get() && IsHeldByAnother(target))) return;
  pointer.dragged = target;
  // A button that is scrolled away is let go without a click.
  if (pointer.dragged != pointer.pressed) Send(std::exchange(pointer.pressed, {}), Up, pointer.event);
  Send(pointer.dragged, BeginDrag, pointer.event);
}

void Follow(Pointer& pointer, const Touch& touch) {
  pointer.event.position = touch.position;
  pointer.event.delta = touch.delta;
  if (touch.delta == Vec2(0)) return;
  const Vec2 travel = touch.position - pointer.event.pressPosition;
  // The distance is measured from the press, not from the last frame: (11, 11) is about 15.6 and
  // does not start a drag, (12, 12) is about 17 and does. BeginDrag and the first Drag then go out
  // in the same frame.
  if (!pointer.hasLeftThreshold && glm::length(travel) > kDragThreshold) BeginDragging(pointer, travel);
  Send(pointer.dragged, Drag, pointer.event);
}

// Takes the pointer by value, as its entry is erased before any handler runs. The order is Up,
// Click, Drop, EndDrag. A cancelled pointer has no node under it, so it sends only Up and EndDrag.
void Release(Pointer pointer, bool isCancelled) {
  state.pointers.erase(pointer.event.fingerId);
  const Ref<Node> under = isCancelled ? nullptr : Touched(pointer.event.position);
  // A pressed button shrinks, so a finger that has not moved may find itself just beside it. That still counts, unless
  // something else has come over the button meanwhile.
  const bool isUncovered =
      pointer.pressed && TargetAt(Canvas::LocalToScreen(*pointer.pressed)) == pointer.pressed.Get();
  const bool staysOnIt =
      Nearest(under.Get(), Gesture::Press) == pointer.pressed.Get() || (!pointer.hasLeftThreshold && isUncovered);
  Send(pointer.pressed, Up, pointer.event);
  if (!isCancelled && staysOnIt) Send(pointer.pressed, Click, pointer.event);
  if (pointer.dragged) Send(Nearest(under.Get(), Gesture::Drop), Drop, pointer.event);
  Send(pointer.dragged, EndDrag, pointer.event);
}

void DispatchTouch(const Touch& touch) {
  if (touch.phase == TouchPhase::Began) return Press(touch);
  Pointer* pointer = state.pointers.Find(touch.fingerId);
  // The finger was refused by Press, or came down while input was off.
  if (!pointer) return;
  // The final movement is delivered before the release, so Release looks under the last position.
  Follow(*pointer, touch);
  if (touch.IsOver()) Release(*pointer, touch.phase == TouchPhase::Canceled);
}

void DispatchHover() {
  const PointerEvent event{.position = Input::PointerPosition()};
  // Nothing is looked up while the pointer rests, so a node that appears beneath it gets Enter
  // only after the next movement.
  if (std::exchange(state.hoverPosition, event.position) == event.position) return;
  const Ref<Node> hovered = TargetAt(event.position, Gesture::Hover);
  if (hovered == state.hovered) return;
  Send(std::exchange(state.hovered, hovered), Exit, event);
  Send(hovered, Enter, event);
}

void DispatchWheel() {
  const PointerEvent event{.position = Input::PointerPosition(), .delta = Input::Wheel()};
  if (event.delta != Vec2(0)) Send(TargetAt(event.position, Gesture::Wheel), Scroll, event);
}

void DispatchKeys() {
  static constexpr std::array<std::pair<Key, Vec2>, 4> kArrows = {
      {{Key::Left, {-1, 0}}, {Key::Right, {1, 0}}, {Key::Up, {0, 1}}, {Key::Down, {0, -1}}}};
  // Selected() is read again for each event, since a handler may move the selection; Enter then
  // goes to the newly selected node.
  Send(Selected(), UpdateSelected);
  for (const auto& [key, direction] : kArrows) {
    if (Input::WasKeyPressed(key)) Send(Selected(), Move, {.delta = direction});
  }
  if (Input::WasKeyPressed(Key::Enter)) Send(Selected(), Submit);
  if (Input::WasKeyPressed(Key::Escape)) Send(Selected(), Cancel);
}

// Only this touches `state.pointers`, so a handler that switches input off cannot pull an entry from under it.
void Dispatch() {
  // The switch is tested before every step because any handler may turn it off. The loop at the
  // end then cancels the fingers still held.
  if (state.isEnabled) DispatchHover();
  for (const Touch& touch : Input::Touches()) {
    if (state.isEnabled) DispatchTouch(touch);
  }
  if (state.isEnabled) DispatchWheel();
  if (state.isEnabled) DispatchKeys();
  while (!state.isEnabled && !state.pointers.empty()) Release(state.pointers.begin()->second, true);
}

const World::Hook kDispatchHook(Stage::Input, &Dispatch);
// The state is global, so it is put back to its defaults here, without sending any events.
const World::Hook kResetHook(Stage::ShutDown, [] {
  state.pointers.clear();
  state.isEnabled = true;
  state.hovered = {};
  state.hoverPosition = Vec2(0);
  state.selected = {};
});

}  // namespace

void SetEnabled(bool enabled) {
  // Only sets the flag; the pointers are cancelled at the end of Dispatch.
  state.isEnabled = enabled;
}

bool IsEnabled() {
  return state.isEnabled;
}

Node* TargetAt(Vec2 screenPoint, Gesture gesture) {
  return TargetOf(Touched(screenPoint), gesture);
}

Node* TargetOf(Node* touched, Gesture gesture) {
  return Nearest(touched, gesture);
}

bool IsOverInterface(Vec2 screenPoint) {
  return Touched(screenPoint) != nullptr;
}

Ref<Node> Selected() {
  return state.selected;
}

void Select(const Ref<Node>& node) {
  if (node == state.selected) return;
  // The new selection is stored before Deselect is sent, so a handler that asks for Selected()
  // already sees it.
  Send(std::exchange(state.selected, node), Deselect);
  Send(Selected(), PointerEventType::Select);
}

}  // namespace Engine::EventSystem

#pragma once

#include "core/Prelude.h"
#include "engine/ui/input/EventTrigger.h"

namespace Zorvik::UI {

/// A trigger with one callback for each pointer event, which gets the listener's node before the trigger's own
/// listeners hear: `EventTriggerListener::Get(mask).onClick.Set(*this, [this] { Close(); });`
class EventTriggerListener final : public EventTrigger {
public:
  using VoidDelegate = Signal<Ref<Node>>;

  /// The one on the node, added when missing.
  static EventTriggerListener& Get(const Ref<Node>& node) { return *node->GetOrAdd<EventTriggerListener>(); }

  void OnPointer(const PointerEvent& event) override;

  VoidDelegate onClick, onDown, onEnter, onExit, onUp, onSelect, onDeselect, onUpdateSelect, onDrag, onDrop, onCancel,
      onBeginDrag, onEndDrag, onInitializePotentialDrag, onScroll, onMove, onSubmit;

private:
  bool HasListener(PointerEventType type) const override;
  const VoidDelegate& DelegateOf(PointerEventType type) const;
};

inline Subscription AddEventTriggerListener(EventTrigger& trigger, PointerEventType type, Owner owner,
                                            std::function<void(const PointerEvent&)> callback) {
  return trigger.On(type).Add(std::move(owner), std::move(callback));
}

}  // namespace Zorvik::UI

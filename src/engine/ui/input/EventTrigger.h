#pragma once

#include <map>

#include "engine/base/Signal.h"
#include "engine/ui/input/PointerHandler.h"

namespace Engine {

/// Passes its node's pointer events to listeners. It takes only the gestures that somebody listens to.
class EventTrigger : public PointerHandler {
public:
  Signal<PointerEvent>& On(PointerEventType type) { return signals_[type]; }

  bool Handles(Gesture gesture) const override;
  void OnPointer(const PointerEvent& event) override;

protected:
  virtual bool HasListener(PointerEventType type) const;

private:
  std::map<PointerEventType, Signal<PointerEvent>> signals_;
};

}  // namespace Engine

/*
 * Keeps listeners and calls them in order, while a handler may change the list or destroy it.
 * Removal only sets a flag; `Prune` erases the listener later, when no delivery is under way.
 */
#include "engine/base/Signal.h"

#include <algorithm>

#include "engine/base/Diagnostics.h"

namespace Engine {

// Erasing during a delivery would shift the indices that `Deliver` steps through and could destroy
// the handler now running.
void ListenerList::State::Prune() {
  if (deliveries == 0) std::erase_if(listeners, [](const auto& listener) { return !listener->IsActive(); });
}

void ListenerList::Clear() {
  if (!state_) return;
  // A delivery under way holds the state itself, so it is the flags that keep it from calling the
  // rest.
  for (const auto& listener : state_->listeners) listener->isRemoved = true;
  state_.reset();
}

void ListenerList::Remove(const Owner& owner) {
  if (!state_) return;
  for (const auto& listener : state_->listeners) listener->isRemoved |= listener->owner == owner;
  state_->Prune();
}

int ListenerList::Count() const {
  return state_ ? static_cast<int>(std::ranges::count_if(state_->listeners, &Listener::IsActive)) : 0;
}

void ListenerList::Append(std::shared_ptr<Listener> listener) {
  if (!state_) state_ = std::make_shared<State>();
  state_->Prune();
  state_->listeners.push_back(std::move(listener));
}

void ListenerList::Deliver(Call call, const void* context) const {
  const std::shared_ptr<State> state = state_;
  if (!state) return;
  ++state->deliveries;
  // `count` is taken beforehand, so a listener added by a handler waits for the next delivery. An
  // index, unlike an iterator, stays good when the vector grows.
  for (std::size_t i = 0, count = state->listeners.size(); i < count; ++i) {
    Listener& listener = *state->listeners[i];
    if (listener.IsActive()) Guarded([&] { call(listener, context); });
  }
  --state->deliveries;
  state->Prune();
}

void Subscription::Dispose() {
  if (const auto listener = listener_.lock()) listener->isRemoved = true;
}

bool Subscription::IsActive() const {
  const auto listener = listener_.lock();
  return listener && listener->IsActive();
}

}  // namespace Engine

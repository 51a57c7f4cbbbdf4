#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Object.h"

namespace Engine {

/// The part of `Signal` that does not depend on its arguments.
class ListenerList {
public:
  struct Listener {
    Owner owner;
    bool isRemoved = false;

    bool IsActive() const { return !isRemoved && owner.IsAlive(); }
  };

  ListenerList() = default;
  ListenerList(const ListenerList&) = delete;
  ListenerList& operator=(const ListenerList&) = delete;
  ListenerList(ListenerList&&) = default;
  ListenerList& operator=(ListenerList&&) = default;
  ~ListenerList() { Clear(); }

  void Clear();
  /// Removes what `owner` has added.
  void Remove(const Owner& owner);
  int Count() const;
  bool IsEmpty() const { return Count() == 0; }

protected:
  using Call = void (*)(Listener& listener, const void* context);

  void Append(std::shared_ptr<Listener> listener);
  void Deliver(Call call, const void* context) const;

private:
  struct State {
    std::vector<std::shared_ptr<Listener>> listeners;
    int deliveries = 0;

    void Prune();
  };

  // Shared with a delivery under way, which so survives a handler that destroys the list.
  std::shared_ptr<State> state_;
};

/// Ends one listener before its owner ends. Dropping the handle does nothing.
class Subscription {
public:
  Subscription() = default;
  explicit Subscription(std::weak_ptr<ListenerList::Listener> listener) : listener_(std::move(listener)) {}

  void Dispose();
  bool IsActive() const;

private:
  std::weak_ptr<ListenerList::Listener> listener_;
};

/// Handlers called in the order of adding. A handler may add, remove, emit and throw; one that is added during a
/// delivery first hears the next. A handler that needs no arguments may leave them all out.
template <class... Args>
class Signal : public ListenerList {
public:
  template <class Handler>
  Subscription Add(Owner owner, Handler handler) {
    if constexpr (std::invocable<Handler&, const Args&...>) {
      auto listener = std::make_shared<Entry>(Entry{{std::move(owner)}, std::move(handler)});
      Append(listener);
      return Subscription(listener);
    } else {
      return Add(std::move(owner), [handler = std::move(handler)](const Args&...) mutable { handler(); });
    }
  }

  /// Makes `handler` the only one.
  template <class Handler>
  Subscription Set(Owner owner, Handler handler) {
    Clear();
    return Add(std::move(owner), std::move(handler));
  }

  void Emit(const Args&... args) const {
    const auto call = [&](Listener& listener) { static_cast<Entry&>(listener).handler(args...); };
    Deliver([](Listener& listener, const void* context) { (*static_cast<decltype(&call)>(context))(listener); }, &call);
  }

private:
  struct Entry : Listener {
    std::function<void(const Args&...)> handler;
  };
};

}  // namespace Engine

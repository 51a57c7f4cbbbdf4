#pragma once

#include <utility>

#include "engine/base/Signal.h"

namespace Quarlo::Utility::Global {

/// A value that tells its subscribers when it changes.
template <class T>
class ReactiveProperty {
public:
  explicit ReactiveProperty(T initialValue = {}) : value_(std::move(initialValue)) {}

  const T& Value() const { return value_; }

  /// The subscribers already see the new value.
  void SetValue(T value) {
    if (value == value_) return;
    const T old = std::exchange(value_, value);
    changed_.Emit(old, value);
  }

  /// The handler takes the old and the new value, or nothing. With `doOnceNow` it first hears the present value twice.
  template <class Handler>
  Engine::Subscription Subscribe(Engine::Owner owner, Handler handler, bool doOnceNow = false) {
    const Engine::Subscription subscription = changed_.Add(owner, handler);
    if (doOnceNow) {
      Engine::Signal<T, T> once;
      once.Add(owner, std::move(handler));
      once.Emit(T(value_), T(value_));
    }
    return subscription;
  }

  /// Ends all that `owner` has subscribed. To end just one, dispose of its `Subscription`.
  void UnSubscribe(const Engine::Owner& owner) { changed_.Remove(owner); }
  void UnSubscribeAll() { changed_.Clear(); }

private:
  T value_;
  Engine::Signal<T, T> changed_;
};

}  // namespace Quarlo::Utility::Global

namespace Zorvik {
using Quarlo::Utility::Global::ReactiveProperty;
}

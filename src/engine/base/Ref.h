#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

#include "engine/base/Object.h"

namespace Engine {

[[noreturn]] void ThrowDeadRef(const std::type_info& pointerType);

/// A weak handle that tests false once its target is destroyed. `T` may be incomplete where it is only stored.
///
/// A destroyed node or component can still be reached until it is freed at the end of the frame, so a handler may
/// close its own window and run to its end. After that, and when empty, using the handle throws.
template <class T>
class Ref {
public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& target) : Ref(&target) {}
  Ref(T* target) : target_(target) {
    if (target) phase_ = static_cast<const Object*>(target)->phase_;
  }
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
      : target_(other.IsFreed() ? nullptr : other.target_), phase_(other.phase_) {}

  explicit operator bool() const { return phase_ && *phase_ == Phase::Alive; }

  T* operator->() const {
    if (IsFreed()) ThrowDeadRef(typeid(T*));
    return target_;
  }
  T& operator*() const { return *operator->(); }

  /// The target while it lives, else null.
  T* Get() const { return *this ? target_ : nullptr; }

  /// The same target as a derived type; empty when it is of another.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  /// Handles are equal when they were taken from the same object, living or not.
  bool operator==(const Ref& other) const { return phase_ == other.phase_; }
  bool operator==(std::nullptr_t) const { return !*this; }

private:
  template <class U>
  friend class Ref;

  bool IsFreed() const { return !phase_ || *phase_ == Phase::Freed; }

  T* target_ = nullptr;
  std::shared_ptr<const Phase> phase_;
};

}  // namespace Engine

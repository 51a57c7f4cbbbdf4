#pragma once

#include <atomic>
#include <memory>

#include "core/Prelude.h"
#include "engine/base/Object.h"

namespace Zorvik {

/// Owns every plain singleton, and frees them newest first when the engine shuts down.
class SingletonRegistry {
public:
  using Slot = std::atomic<Object*>;

  /// Fills an empty slot, once however many threads ask.
  static Object& Create(Slot& slot, std::unique_ptr<Object> (*make)());
};

/// A manager that is made on first use and lasts for the run. Its constructor must not ask for its own `Instance`.
/// It can own callbacks: `Bus::Subscribe(*this, ...)`.
template <class T>
class Singleton : public Object {
public:
  static T& Instance() {
    if (Object* instance = slot_) return static_cast<T&>(*instance);
    return static_cast<T&>(
        SingletonRegistry::Create(slot_, []() -> std::unique_ptr<Object> { return std::make_unique<T>(); }));
  }

  static bool Exists() { return slot_ != nullptr; }

private:
  static inline SingletonRegistry::Slot slot_;
};

}  // namespace Zorvik

#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/Log.h"

namespace Quarlo::Core {

class IPoolable {
public:
  virtual ~IPoolable() = default;
  /// Gives up what the object holds in the scene. Its pool never hands it out again.
  virtual void Dispose() = 0;

  /// Its slot, which the pool keeps up to date.
  int objectPoolIndex = -1;
};

/// A pool of `IPoolable`s in one array, with the live ones at the front: handing out and returning take constant time.
///
/// The pool owns every object that it has made. Their addresses stay good until the pool itself goes.
template <class T>
class ObjectPool {
public:
  using Creator = std::function<std::unique_ptr<T>()>;
  using Handler = std::function<void(T&)>;

  ObjectPool(int initialCapacity, Creator creator, Handler initializer, Handler deinitializer)
      : creator_(std::move(creator)), initializer_(std::move(initializer)), deinitializer_(std::move(deinitializer)) {
    for (int i = 0; i < initialCapacity; ++i) Grow();
  }

  /// Null when every object is live and the pool may not grow, and once it is disposed.
  T* Spawn(bool ignoreCapacity) {
    if (liveCount_ == Count()) {
      if (!ignoreCapacity || !creator_) return nullptr;
      Grow();
    }
    T* object = slots_[liveCount_++];
    initializer_(*object);
    return object;
  }

  /// With `destroy` the object leaves the pool for good. One that is not live is ignored.
  void Despawn(T* object, bool destroy = false) {
    if (liveCount_ == 0) return Engine::Log::Error("ObjectPool despawn error! 对象池尚未分配对象");
    if (!object) return Engine::Log::Error("ObjectPool despawn error! 检查是否重复回收对象");
    if (!IsLive(*object)) return;
    Swap(object->objectPoolIndex, --liveCount_);
    if (destroy) Remove(liveCount_, 1);
    Tidy(*object, destroy);
  }

  void DespawnAll(bool destroy = false) {
    const std::vector<T*> live(slots_.begin(), slots_.begin() + liveCount_);
    if (destroy) Remove(0, liveCount_);
    liveCount_ = 0;
    for (T* object : live) Tidy(*object, destroy);
  }

  void Dispose() {
    DespawnAll();
    creator_ = nullptr;
    for (T* object : std::exchange(slots_, {})) object->Dispose();
  }

  int Count() const { return static_cast<int>(slots_.size()); }
  int LiveCount() const { return liveCount_; }

private:
  bool IsLive(const T& object) const {
    const int slot = object.objectPoolIndex;
    return slot >= 0 && slot < liveCount_ && slots_[slot] == &object;
  }

  void Grow() {
    T& object = *owned_.emplace_back(creator_());
    object.objectPoolIndex = Count();
    slots_.push_back(&object);
  }

  void Swap(int a, int b) {
    std::swap(slots_[a], slots_[b]);
    slots_[a]->objectPoolIndex = a;
    slots_[b]->objectPoolIndex = b;
  }

  void Remove(int first, int count) {
    slots_.erase(slots_.begin() + first, slots_.begin() + first + count);
    for (int slot = first; slot < Count(); ++slot) slots_[slot]->objectPoolIndex = slot;
  }

  void Tidy(T& object, bool destroy) {
    deinitializer_(object);
    if (destroy) object.Dispose();
  }

  Creator creator_;
  Handler initializer_;
  Handler deinitializer_;
  std::vector<std::unique_ptr<T>> owned_;
  std::vector<T*> slots_;
  int liveCount_ = 0;
};

}  // namespace Quarlo::Core

#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "core/Prelude.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"

namespace Zorvik::Collections {

class IPoolable {
public:
  virtual ~IPoolable() = default;
  /// Gives up what the object holds in the scene. Its pool never hands it out again.
  virtual void Dispose() = 0;
};

/// Hands out objects for reuse, first in, first out, and makes more when it runs dry. `T` has a `Dispose()`.
///
/// The pool owns every object that it has made. Their addresses stay good until the pool itself goes, also after
/// `Clear` and `Dispose`. The handlers may use the pool.
template <class T>
class ObjectPool {
public:
  using Creator = std::function<std::unique_ptr<T>()>;
  using Handler = std::function<void(T&)>;

  static constexpr int kDefaultSize = 16;

  explicit ObjectPool(Creator creator, Handler initializer = {}, Handler deinitializer = {}, bool threadSafe = false)
      : ObjectPool(kDefaultSize, std::move(creator), std::move(initializer), std::move(deinitializer), threadSafe) {}

  ObjectPool(int initialSize, Creator creator, Handler initializer = {}, Handler deinitializer = {},
             bool threadSafe = false)
      : initializer(std::move(initializer)),
        deinitializer(std::move(deinitializer)),
        mutex_(threadSafe ? std::make_unique<std::recursive_mutex>() : nullptr) {
    SetCreator(std::move(creator));
    for (int i = 0; i < initialSize; ++i) free_.push_back(&Create());
  }

  void SetCreator(Creator creator) {
    if (!creator) throw Error("value: a pool needs a creator");
    creator_ = std::move(creator);
  }

  T& Acquire() {
    T& object = Take();
    if (initializer) initializer(object);
    return object;
  }

  /// An object that is not in use, because it was returned already, is tidied again but not queued twice. One that
  /// `isHeld` says is still held is refused: it stays in use, untouched, and the answer is false.
  bool Free(T& object) {
    const auto lock = Lock();
    if (isHeld && isHeld(object)) {
      ++refusals_;
      return false;
    }
    // Objects mostly come back in the order they went out, so the search stops near the front.
    const auto place = std::ranges::find(inUse_, &object);
    const bool wasInUse = place != inUse_.end();
    if (wasInUse) inUse_.erase(place);
    if (deinitializer) deinitializer(object);
    if (wasInUse) free_.push_back(&object);
    return true;
  }

  /// Returns every object in use, and tells how many there were.
  int FreeAll() {
    const auto lock = Lock();
    const std::vector<T*> returned = std::exchange(inUse_, {});
    for (T* object : returned) {
      if (deinitializer) deinitializer(*object);
      free_.push_back(object);
    }
    return static_cast<int>(returned.size());
  }

  /// Forgets every object without disposing it.
  void Clear() {
    const auto lock = Lock();
    free_.clear();
    inUse_.clear();
  }

  void Dispose() {
    std::vector<T*> objects(free_.begin(), free_.end());
    objects.insert(objects.end(), inUse_.begin(), inUse_.end());
    Clear();
    for (T* object : objects) object->Dispose();
  }

  /// In the order of handing out.
  const std::vector<T*>& InUse() const { return inUse_; }
  void DebugSize() const { Log::Warning("Using:Free  {}:{}", inUse_.size(), free_.size()); }
  /// The returns that `isHeld` refused.
  int Refusals() const { return refusals_; }

  /// Run on every object that is handed out, and that is returned. Either may be empty.
  Handler initializer;
  Handler deinitializer;
  /// Asked on every return, when set: whether something still uses the object, so that it must not be handed out.
  std::function<bool(const T&)> isHeld;

private:
  using Guard = std::unique_lock<std::recursive_mutex>;

  Guard Lock() { return mutex_ ? Guard(*mutex_) : Guard(); }
  T& Create() { return *owned_.emplace_back(creator_()); }

  T& Take() {
    const auto lock = Lock();
    if (free_.empty()) free_.push_back(&Create());
    inUse_.push_back(free_.front());
    free_.pop_front();
    return *inUse_.back();
  }

  std::unique_ptr<std::recursive_mutex> mutex_;
  Creator creator_;
  std::vector<std::unique_ptr<T>> owned_;
  std::deque<T*> free_;
  std::vector<T*> inUse_;
  int refusals_ = 0;
};

}  // namespace Zorvik::Collections

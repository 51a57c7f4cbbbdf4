/*
 * Makes singletons under one lock and, when the world stops, frees them in reverse order of their
 * completion.
 */
#include "core/singleton/Singleton.h"

#include <mutex>
#include <vector>

#include "engine/scene/World.h"

namespace Zorvik {
namespace {

struct Entry {
  SingletonRegistry::Slot* slot;
  std::unique_ptr<Object> instance;
};

// Recursive, since one singleton's constructor may ask for another.
std::recursive_mutex entriesMutex;
std::vector<Entry> entries;

void FreeAll() {
  const std::lock_guard lock(entriesMutex);
  while (!entries.empty()) {
    // Off the list before its destructor runs, since that may create another singleton, which the
    // loop then frees too.
    Entry entry = std::move(entries.back());
    entries.pop_back();
    entry.instance.reset();
    *entry.slot = nullptr;
  }
}

const World::Hook kStopHook(Stage::Stopping, &FreeAll);

}  // namespace

Object& SingletonRegistry::Create(Slot& slot, std::unique_ptr<Object> (*make)()) {
  const std::lock_guard lock(entriesMutex);
  // Another thread may have filled the slot since `Instance` found it empty.
  if (!slot) {
    std::unique_ptr<Object> instance = make();
    slot = instance.get();
    // Listed once its constructor is done, so singletons which that asked for stand earlier and
    // outlive it.
    entries.push_back({&slot, std::move(instance)});
  }
  return *slot;
}

}  // namespace Zorvik

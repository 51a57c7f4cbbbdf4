/*
 * Loads an asset through its kind and remembers it by a weak reference, so later calls share it
 * while somebody holds it and otherwise load it again.
 */
#include "engine/assets/AssetCache.h"

#include "engine/base/ScopedValue.h"

namespace Engine {

std::shared_ptr<void> AssetCache::Load(const AssetKind& kind) {
  if (auto asset = loaded_[&kind].lock()) return asset;
  // The flag is up only during a load, so this asset has been asked for by its own loading,
  // directly or through others.
  if (isLoading_) source_.Fail("refers to itself");
  const ScopedValue loading(isLoading_, true);
  try {
    auto asset = kind.load(source_);
    loaded_[&kind] = asset;
    return asset;
  } catch (const std::exception& error) {
    throw Error("{} \"{}\": {}", kind.name, source_.Name(), error.what());
  }
}

}  // namespace Engine

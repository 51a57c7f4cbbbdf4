/*
 * Opens the files that a batch needs, one per frame, and then gathers each requested bundle with
 * its dependencies. Errors end up in batch.failure, where the awaiting routine must look for them.
 */
#include "core/resource/encrypted/BundleResources.h"

#include "engine/base/Error.h"

namespace Zorvik::Resource {

Routine BundleResources::Load(Batch& batch) {
  try {
    const std::vector<const BundleInfo*> needed = manifest_.WithDependencies(batch.names);
    // Keeps the opened files alive across the frames: open_ has only weak pointers, so without
    // this Gather could have to open them again, all in one frame.
    std::vector<std::shared_ptr<Bundle>> held;
    for (const BundleInfo* info : needed) {
      co_await NextFrame();
      held.push_back(Open(*info));
      if (batch.onProgress) batch.onProgress(static_cast<float>(held.size()) / static_cast<float>(needed.size()));
    }
    for (const std::string& name : batch.names) batch.bundles[name] = Gather(name);
  } catch (const Error& error) {
    batch.failure = error.what();
  }
}

std::string BundleResources::BundleNameOf(std::string_view assetPath) const {
  const BundleInfo* info = manifest_.BundleOf(assetPath);
  if (!info) throw Error("no bundle holds {}", assetPath);
  return info->name;
}

std::shared_ptr<Bundle> BundleResources::Open(const BundleInfo& info) {
  std::shared_ptr<Bundle> bundle = open_[info.name].lock();
  // Create only picks the source; the second call opens it. An expired entry is replaced here.
  if (!bundle) open_[info.name] = bundle = builder_.Create(info)();
  return bundle;
}

LoadedBundle BundleResources::Gather(const std::string& name) {
  LoadedBundle loaded;
  for (const BundleInfo* info : manifest_.WithDependencies({name})) loaded.dependencies.push_back(Open(*info));
  // Dependencies come first, so the last is the bundle itself.
  loaded.bundle = loaded.dependencies.back();
  loaded.dependencies.pop_back();
  return loaded;
}

}  // namespace Zorvik::Resource

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/resource/encrypted/CustomBundleLoaderBuilder.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Strings.h"
#include "engine/routine/Routine.h"

namespace Zorvik::Resource {

/// An open bundle, which keeps open the bundles that it depends on.
struct LoadedBundle {
  std::shared_ptr<Bundle> bundle;
  std::vector<std::shared_ptr<Bundle>> dependencies;
};

/// Opens the bundles of a manifest, each once however many depend on it.
class BundleResources {
public:
  /// One load. It either gives all its bundles or none.
  struct Batch {
    std::vector<std::string> names;
    /// From 0 to 1, after each file.
    std::function<void(float)> onProgress;
    OrderedMap<std::string, LoadedBundle> bundles;
    /// Empty unless it has failed.
    std::string failure;
  };

  BundleResources(Manifest manifest, CustomBundleLoaderBuilder builder)
      : manifest_(std::move(manifest)), builder_(std::move(builder)) {}

  /// One file a frame. `batch` and this object must outlive the routine.
  Routine Load(Batch& batch);
  /// The name of the bundle that holds an asset; throws an `Error` when none does.
  std::string BundleNameOf(std::string_view assetPath) const;

private:
  std::shared_ptr<Bundle> Open(const BundleInfo& info);
  LoadedBundle Gather(const std::string& name);

  Manifest manifest_;
  CustomBundleLoaderBuilder builder_;
  StringMap<std::weak_ptr<Bundle>> open_;
};

}  // namespace Zorvik::Resource

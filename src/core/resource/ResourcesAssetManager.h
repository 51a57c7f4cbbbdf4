#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/singleton/Singleton.h"
#include "engine/assets/AssetSource.h"
#include "engine/base/Diagnostics.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Strings.h"

namespace Engine {
class Bundle;
}

namespace Zorvik::Resource {

/// Loads every bundle once at start-up, keeps them for the run and hands out their assets.
class ResourcesAssetManager final : public Singleton<ResourcesAssetManager> {
public:
  /// A missing or bad manifest is logged, and leaves no bundle to load.
  void LoadManifest();
  void LoadAllBundles(std::function<void()> onLoaded);

  /// The asset `name` of the bundle with the full name `typeString`; null when absent or not yet loaded.
  template <Asset T>
  std::shared_ptr<T> LoadAsset(std::string_view typeString, std::string_view name) const {
    const AssetKind& kind = AssetKind::Of<T>();
    return std::static_pointer_cast<T>(isLoadFromAB ? LoadAB(kind, typeString, name)
                                                    : LoadFromResources(kind, typeString, name));
  }

  /// The same, and reports an absent asset as missing.
  template <Asset T>
  std::shared_ptr<T> RequireAsset(std::string_view typeString, std::string_view name) const {
    auto asset = LoadAsset<T>(typeString, name);
    if (!asset) Diagnostics::ReportMissing(T::kAssetKind, name);
    return asset;
  }

  /// When false, assets come from the loose resources at the paths that the manifest gives.
  bool isLoadFromAB = true;

private:
  std::shared_ptr<void> LoadAB(const AssetKind& kind, std::string_view typeString, std::string_view name) const;
  std::shared_ptr<void> LoadFromResources(const AssetKind& kind, std::string_view typeString,
                                          std::string_view name) const;

  OrderedMap<std::string, std::vector<std::string>> bundleAssetsMaps_;
  StringMap<std::string> resourcesNamePathMaps_;
  StringMap<std::shared_ptr<Bundle>> abDict_;
};

}  // namespace Zorvik::Resource

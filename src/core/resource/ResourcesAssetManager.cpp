/*
 * Reads the manifest, loads the bundles it lists and looks up assets in them. `LoadManifest` has
 * to run first, since it fills the list that `LoadAllBundles` walks and the paths that loading
 * from the loose resources needs. Bundles arrive through a callback, and until one is there
 * `LoadAB` gives null for its assets.
 */
#include "core/resource/ResourcesAssetManager.h"

#include "core/app/GameDriver.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Manifest.h"
#include "engine/assets/Resources.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"

namespace Zorvik::Resource {
namespace {

// The location is also the key of `abDict_`, so loading and lookup must both build it here.
std::string LocationOf(std::string_view fullName) {
  return fmt::format("{}/bundles/{}", Resources::ContentRoot().native(), fullName);
}

std::string KeyOf(std::string_view fullName, std::string_view assetName) {
  return fmt::format("{}@{}", fullName, assetName);
}

/// "Assets/ui.v2/icon.bytes.png" names "icon.bytes": a dot in a folder is no extension.
std::string FileNameOf(std::string_view assetPath) {
  // Without a slash `rfind` gives `npos`, and adding 1 wraps it to 0, so the whole path is taken
  // as the file. Likewise a file without a dot keeps its full name.
  const std::string_view file = assetPath.substr(assetPath.rfind('/') + 1);
  return std::string(file.substr(0, file.rfind('.')));
}

Manifest ReadManifest() {
  try {
    const auto text = Resources::ReadText(Manifest::kResourcePath);
    if (!text) throw Error("{} is missing", Manifest::kResourcePath);
    return Manifest::Parse(*text);
  } catch (const Error& error) {
    // A missing and an unreadable manifest end alike, as an empty one, so start-up goes on with no
    // bundles.
    Log::Error("{}", error.what());
    return {};
  }
}

}  // namespace

void ResourcesAssetManager::LoadManifest() {
  const Manifest manifest = ReadManifest();
  for (const BundleInfo& bundle : manifest.bundles) {
    const std::string fullName = bundle.FullName();
    for (const std::string& assetPath : bundle.assets) {
      bundleAssetsMaps_[fullName].push_back(assetPath);
      // The key takes the bare file name and the value the path without its extension. `emplace`
      // keeps the first entry, so of "a/icon.png" and "b/icon.png" in one bundle, "icon" means the
      // former.
      resourcesNamePathMaps_.emplace(KeyOf(fullName, FileNameOf(assetPath)), assetPath.substr(0, assetPath.rfind('.')));
    }
  }
}

void ResourcesAssetManager::LoadAllBundles(std::function<void()> onLoaded) {
  std::vector<std::string> locations;
  for (const auto& [fullName, assets] : bundleAssetsMaps_) {
    Log::Info("准备加载AB包=>{}", locations.emplace_back(LocationOf(fullName)));
  }
  const auto keep = [this](const std::string& location, std::shared_ptr<Bundle> bundle) {
    Log::Warning("ab包加载完毕=>{}", location);
    // A bundle that failed to load is left out, so that `LoadAB` can call any entry it finds
    // without a null check.
    if (bundle) abDict_.emplace(location, std::move(bundle));
  };
  GameDriver::Instance().LoadBundle(std::move(locations), keep, [onLoaded = std::move(onLoaded)] {
    Log::Warning("所有AB包加载完成");
    if (onLoaded) onLoaded();
  });
}

std::shared_ptr<void> ResourcesAssetManager::LoadAB(const AssetKind& kind, std::string_view typeString,
                                                    std::string_view name) const {
  const auto bundle = abDict_.find(LocationOf(typeString));
  return bundle == abDict_.end() ? nullptr : bundle->second->Load(kind, name);
}

std::shared_ptr<void> ResourcesAssetManager::LoadFromResources(const AssetKind& kind, std::string_view typeString,
                                                               std::string_view name) const {
  const std::string key = KeyOf(typeString, name);
  if (const auto mapped = resourcesNamePathMaps_.find(key); mapped != resourcesNamePathMaps_.end()) {
    // A mapped path that yields nothing falls through, and the log then names both the path and
    // the key. An unmapped name logs the key alone.
    if (auto asset = Resources::Load(kind, mapped->second)) return asset;
    Log::Error("{}不存在", mapped->second);
  }
  Log::Error("{}不存在", key);
  return nullptr;
}

}  // namespace Zorvik::Resource

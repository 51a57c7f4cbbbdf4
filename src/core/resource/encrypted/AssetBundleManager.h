#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/SceneLoader.h"
#include "core/resource/encrypted/BundleResources.h"

namespace Engine {
class Template;
struct RawData;
struct Sprite;
}  // namespace Engine

namespace Zorvik::Resource {

/// The alternative to `ResourcesAssetManager`, for a build whose bundles are encrypted or downloaded: it keeps open
/// only what the scene needs. Loads end with the scene; one that fails is logged and never calls back.
class AssetBundleManager final : public Singleton<AssetBundleManager> {
public:
  using Names = std::vector<std::string>;

  /// Environment variables of 16 ASCII characters each. Without both, no encrypted bundle loads.
  static constexpr const char* kKeyVariable = "ZORVIK_BUNDLE_KEY";
  static constexpr const char* kVectorVariable = "ZORVIK_BUNDLE_IV";

  AssetBundleManager() : resources_(CreateResources()) {}

  /// Before a scene change: lets go of the current scene's bundles and loads the next one's.
  void PreLoadBundles(SceneType sceneType, std::function<void()> onLoadEnd);
  void LoadBundles(Names bundleNames, std::function<void()> onLoaded);
  /// Templates by their paths in the manifest; `onLoaded` gets each in turn.
  void Load(Names paths, std::function<void(std::shared_ptr<Template>)> onLoaded);

  /// The first scene's bundles stay for the run.
  void UnloadBundleByScene(SceneType type);
  void UnloadBundleByName(std::string_view name) { bundles_.erase(name); }

  // These give only what is loaded.
  std::shared_ptr<Bundle> GetBundle(std::string_view name) const { return bundles_.ValueOr(name).bundle; }
  std::vector<std::shared_ptr<Bundle>> GetBundleBySceneType(SceneType sceneType) const;
  std::shared_ptr<Sprite> LoadSprite(std::string_view assetbundle, std::string_view spriteName) const;
  std::shared_ptr<RawData> LoadText(std::string_view assetbundle, std::string_view fileName) const;

private:
  static BundleResources CreateResources();
  Routine LoadBundlesRoutine(Names names, std::function<void()> onLoaded);
  Routine LoadTemplatesRoutine(Names paths, std::function<void(std::shared_ptr<Template>)> onLoaded);

  BundleResources resources_;
  OrderedMap<std::string, LoadedBundle> bundles_;
};

}  // namespace Zorvik::Resource

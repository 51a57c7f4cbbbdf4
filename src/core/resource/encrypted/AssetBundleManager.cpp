/*
 * Keeps the current scene's bundles open and hands out sprites and raw data from them.
 * PreLoadBundles drops the old scene's entries from bundles_, works out which of the new scene's
 * are absent and starts a routine that opens them through resources_. The getters read bundles_
 * alone and start no load, so a bundle gives nothing until that routine has stored it. Templates
 * take another path: their bundles are held by the routine's own batch and do not enter bundles_.
 */
#include "core/resource/encrypted/AssetBundleManager.h"

#include <cstdlib>

#include "core/ConstDefine.h"
#include "core/app/GameDriver.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/RawData.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"

namespace Zorvik::Resource {
namespace {

using namespace ConstDefine;

std::vector<std::string_view> BundlesOf(SceneType scene) {
  switch (scene) {
    case SceneType::Launcher:
      return {UITemplateBundle, ItemSpriteBundle, EffectTemplateBundle, WebpBundle, SpriteAtlasBundle};
    case SceneType::HallScene: return {SpriteAtlasBundle};
    case SceneType::LevelScene:
      return {SpriteAtlasBundle, PieceTemplateBundle, AnimationBundle,    MaterialBundle,
              RoleSpriteBundle,  RoleSpriteLowBundle, RoleSpriteMidBundle};
    case SceneType::LoadingScene:
    case SceneType::GarderobeScene: return {RoleSpriteBundle, RoleSpriteLowBundle, RoleSpriteMidBundle};
    case SceneType::StoryScene: return {};
  }
  return {};
}

// Only two role sprite bundles depend on the device: at Low the Mid one is skipped, at Mid the Low
// one, and at other levels neither.
bool SuitsDevice(std::string_view bundle) {
  if (bundle == RoleSpriteMidBundle) return GameDriver::Instance().deviceLevel != DevicePerformanceLevel::Low;
  if (bundle == RoleSpriteLowBundle) return GameDriver::Instance().deviceLevel != DevicePerformanceLevel::Mid;
  return true;
}

std::optional<Aes> ConfiguredDecryptor() {
  const char* key = std::getenv(AssetBundleManager::kKeyVariable);
  const char* vector = std::getenv(AssetBundleManager::kVectorVariable);
  // With either variable unset there is no decryptor, and nothing is logged here: plain bundles
  // can still load, while the builder throws on an encrypted one.
  if (!key || !vector) return std::nullopt;
  try {
    return Aes(key, vector);
  } catch (const Error&) {
    Log::Error("{} and {} must each be {} characters long", AssetBundleManager::kKeyVariable,
               AssetBundleManager::kVectorVariable, Aes::kBlockBytes);
    return std::nullopt;
  }
}

template <Asset T>
std::shared_ptr<T> LoadFrom(const std::shared_ptr<Bundle>& bundle, std::string_view name) {
  if (bundle) return bundle->Load<T>(name);
  Log::Write(LogType::Log, "Error  Can't find assetbundle from path:{0}");
  return nullptr;
}

}  // namespace

BundleResources AssetBundleManager::CreateResources() {
  Manifest manifest = Manifest::Parse(Resources::ReadText(Manifest::kResourcePath).value_or(""));
  manifest.activeVariants = {"", "hd"};
  const BundleFolders folders = BundleFolders::OfGame();
  // baseFolder equals readOnly, so a file found in no folder is still tried there; useCache stays
  // false, so plain bundles open where they lie.
  return {std::move(manifest),
          {.folders = folders, .baseFolder = folders.readOnly, .decryptor = ConfiguredDecryptor()}};
}

void AssetBundleManager::PreLoadBundles(SceneType sceneType, std::function<void()> onLoadEnd) {
  const SceneType current = SceneLoader::Instance().CurrentSceneType();
  Names missing;
  // Asking for the current scene again loads nothing, except in the launcher, whose missing
  // bundles are still fetched.
  if (sceneType != current || current == SceneType::Launcher) {
    // Unloading goes first, so a bundle that both scenes list is requested again: from HallScene
    // to LevelScene, SpriteAtlasBundle leaves bundles_ here and then counts as missing.
    UnloadBundleByScene(current);
    for (const std::string_view name : BundlesOf(sceneType)) {
      if (!bundles_.contains(name) && SuitsDevice(name)) missing.emplace_back(name);
    }
  }
  if (!missing.empty()) return LoadBundles(std::move(missing), std::move(onLoadEnd));
  if (onLoadEnd) onLoadEnd();
}

void AssetBundleManager::LoadBundles(Names bundleNames, std::function<void()> onLoaded) {
  StartRoutine(SceneLoader::Instance().SceneOwner(), LoadBundlesRoutine(std::move(bundleNames), std::move(onLoaded)));
}

void AssetBundleManager::Load(Names paths, std::function<void(std::shared_ptr<Template>)> onLoaded) {
  StartRoutine(SceneLoader::Instance().SceneOwner(), LoadTemplatesRoutine(std::move(paths), std::move(onLoaded)));
}

void AssetBundleManager::UnloadBundleByScene(SceneType type) {
  if (type == SceneType::Launcher) return;
  for (const std::string_view name : BundlesOf(type)) UnloadBundleByName(name);
}

std::vector<std::shared_ptr<Bundle>> AssetBundleManager::GetBundleBySceneType(SceneType sceneType) const {
  std::vector<std::shared_ptr<Bundle>> loaded;
  for (const std::string_view name : BundlesOf(sceneType)) {
    // Bundles that are not loaded, such as one that SuitsDevice left out, are skipped, so
    // positions in the result need not match the scene's list.
    if (auto bundle = GetBundle(name)) loaded.push_back(std::move(bundle));
  }
  return loaded;
}

std::shared_ptr<Sprite> AssetBundleManager::LoadSprite(std::string_view assetbundle,
                                                       std::string_view spriteName) const {
  return LoadFrom<Sprite>(GetBundle(assetbundle), spriteName);
}

std::shared_ptr<RawData> AssetBundleManager::LoadText(std::string_view assetbundle, std::string_view fileName) const {
  return LoadFrom<RawData>(GetBundle(assetbundle), fileName);
}

Routine AssetBundleManager::LoadBundlesRoutine(Names names, std::function<void()> onLoaded) {
  BundleResources::Batch batch{.names = std::move(names)};
  co_await resources_.Load(batch);
  if (!batch.failure.empty()) co_return Log::Warning("Loads failure.Error:{}", batch.failure);
  for (const auto& [name, bundle] : batch.bundles) {
    Log::Info("add bundle:{}", name);
    bundles_[name] = bundle;
  }
  if (onLoaded) onLoaded();
}

Routine AssetBundleManager::LoadTemplatesRoutine(Names paths, std::function<void(std::shared_ptr<Template>)> onLoaded) {
  BundleResources::Batch batch{.onProgress = [](float progress) { Log::Info("Progress:{}%", progress * 100); }};
  std::vector<std::shared_ptr<Template>> templates;
  try {
    // Names stay parallel to paths. Two paths in one bundle put its name in twice, and both then
    // read the same entry of batch.bundles.
    for (const std::string& path : paths) batch.names.push_back(resources_.BundleNameOf(path));
    co_await resources_.Load(batch);
    if (!batch.failure.empty()) throw Error("{}", batch.failure);
    for (std::size_t i = 0; i < paths.size(); ++i) {
      // The template is looked up by its file name without folder or extension: "ui/Shop.prefab"
      // gives "Shop".
      const std::string name = std::filesystem::path(paths[i]).stem();
      templates.push_back(batch.bundles[batch.names[i]].bundle->Load<Template>(name));
      if (!templates.back()) throw Error("{} is no template", paths[i]);
    }
  } catch (const Error& error) {
    co_return Log::Error("Load failure.Error:{}", error.what());
  }
  // Reached only when every template was found: if the third of three is missing, the first two
  // are not handed over either.
  for (const auto& loaded : templates) onLoaded(loaded);
}

}  // namespace Zorvik::Resource

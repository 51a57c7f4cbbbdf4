/*
 * Checks how bundles, templates and sprites are looked up, and how hits and misses are remembered.
 * One fixture starts the launcher scene and adds assets to bundles that are already open, which
 * shows whether a lookup goes back to the bundle or answers from its cache. The other launches
 * without a first scene and feeds the bundle service a manifest of its own, then counts completion
 * callbacks. Device level and the switch for loading from bundles live on shared singletons, so
 * each is set before the lookups that depend on it.
 */
#include <memory>

#include "core/ConstDefine.h"
#include "core/app/GameDriver.h"
#include "core/resource/RTemplate.h"
#include "core/resource/RTexture.h"
#include "core/resource/ResourcesAssetManager.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Bitmap.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Manifest.h"
#include "engine/assets/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "support/engine/LogCapture.h"
#include "support/game/ServicesTest.h"

namespace Zorvik {
namespace {

using testing::ElementsAre;

class ResourceCacheTest : public Drive::ServicesTest {
protected:
  ResourceCacheTest() { Launch(SceneType::Launcher); }

  /// The loaded bundle whose full name is `fullName`.
  static std::shared_ptr<Bundle> BundleNamed(std::string_view fullName) {
    for (const auto& bundle : Bundle::AllOpen()) {
      // Bundle names are paths, and the slash makes the last part match whole: "ui" does not match
      // a path ending in "/gameui". If nothing matches the result is null, which the callers here
      // dereference, so the bundle must already be open.
      if (bundle->Name().ends_with(fmt::format("/{}", fullName))) return bundle;
    }
    return nullptr;
  }

  static void AddTemplate(std::string_view bundle, std::string name) {
    const std::string xml = fmt::format("<Node name='{}'/>", name);
    // The name is moved only after the XML has been built from it; joining the two statements
    // could read a moved-from string.
    BundleNamed(bundle)->Add("Template", AssetSource::FromBytes(std::move(name), xml));
  }

  void AcceptMissing() { Game().AcceptMissing(); }
};

/// The bundle service on a manifest of the test's own, before anything has loaded a bundle.
class BundleServiceTest : public Drive::GameTest {
protected:
  BundleServiceTest() {
    options.firstScene = "";
    Game().Launch();
    GameDriver::Instance().SetEnabled(false);
  }

  /// Loads the bundles that `manifest` lists and counts the calls that say they have all come.
  int LoadAll(const Manifest& manifest, int frames) {
    // The manifest must be supplied before the service reads it, and read before the bundles are
    // loaded.
    Resources::Supply(Manifest::kResourcePath, manifest.ToText());
    ResourcesAssetManager::Instance().LoadManifest();
    ResourcesAssetManager::Instance().LoadAllBundles([this] { ++allLoaded_; });
    // Taken before any frame runs, so that zero frames reports only callbacks made during the call
    // itself. The counter is not reset, so a second call in one test would add to the first.
    const int beforeStepping = allLoaded_;
    Step(frames);
    return frames == 0 ? beforeStepping : allLoaded_;
  }

private:
  int allLoaded_ = 0;
};

TEST_F(BundleServiceTest, AnEmptyManifestIsLoadedAtOnce) {
  EXPECT_EQ(LoadAll(Manifest{}, 0), 1);
}

TEST_F(BundleServiceTest, ABundleIsServedOnceItHasLoadedAndABundleWithoutAssetsNever) {
  const auto file = Bundle::Open(Resources::ContentRoot() / "bundles" / ConstDefine::MaterialBundle);
  // A real entry of the bundle supplies the name, so the test does not depend on a particular
  // material; the next line makes sure that it is a material.
  const std::string material = file->Entries().at(0).source.Name();
  ASSERT_EQ(file->Entries().at(0).kind, Material::kAssetKind);
  // The first bundle lists one asset and the second lists none, so only the first should be
  // opened.
  const Manifest manifest{{{std::string(ConstDefine::MaterialBundle), "", "", {}, {"Material/" + material + ".xml"}},
                           {std::string(ConstDefine::AnimationBundle)}}};
  ResourcesAssetManager& bundles = ResourcesAssetManager::Instance();

  EXPECT_EQ(LoadAll(manifest, 0), 0);
  EXPECT_FALSE(bundles.LoadAsset<Material>(ConstDefine::MaterialBundle, material)) << "not loaded yet";
  Step(5);
  EXPECT_TRUE(bundles.LoadAsset<Material>(ConstDefine::MaterialBundle, material));
  EXPECT_FALSE(bundles.LoadAsset<Material>(ConstDefine::MaterialBundle, "no such material"));
  for (const auto& open : Bundle::AllOpen()) EXPECT_FALSE(open->Name().ends_with(ConstDefine::AnimationBundle));
}

TEST_F(BundleServiceTest, OutsideBundlesAnAssetIsFoundByItsFileName) {
  ResourcesAssetManager& bundles = ResourcesAssetManager::Instance();
  bundles.isLoadFromAB = false;
  // The manifest path "Assets/ui.v2/icon.bytes.xml" loses just its last extension, which gives
  // this resource path and the asset name "icon.bytes".
  Resources::Supply("Assets/ui.v2/icon.bytes", "<Node name='a'/>");
  // The only dot in "Assets/ui.v2/panel" is in the folder's name, so cutting at the last dot gives
  // "Assets/ui". Both paths have a node, and the check below asks only that one loads.
  Resources::Supply("Assets/ui", "<Node name='b'/>");
  Resources::Supply("Assets/ui.v2/panel", "<Node name='c'/>");
  LoadAll(Manifest{{{"ui", "", "", {}, {"Assets/ui.v2/icon.bytes.xml", "Assets/ui.v2/panel"}}}}, 1);

  EXPECT_TRUE(bundles.LoadAsset<Template>("ui", "icon.bytes"));
  EXPECT_TRUE(bundles.LoadAsset<Template>("ui", "panel")) << "the path without extension is Assets/ui";
  // Capturing starts after the successful loads, so the list holds just what the failed lookup
  // logs: bundle, "@" and asset name.
  LogCapture log;
  EXPECT_FALSE(bundles.LoadAsset<Template>("ui", "icon"));
  EXPECT_THAT(log.Take(), ElementsAre("ui@icon不存在"));
}

TEST_F(ResourceCacheTest, TemplatesComeFromTheirKindsBundleAndAMissIsKeptUntilTheSceneChanges) {
  RTemplate& templates = RTemplate::Instance();
  EXPECT_TRUE(templates.Instantiate(TEMPLATETYPE::UI, "LoadingView"));
  AddTemplate(ConstDefine::LoadingTemplateBundle, "OnlyBeforeLoading");
  // The template is in the loading bundle, yet a UI lookup does not find it, because that kind is
  // served from another bundle.
  EXPECT_FALSE(templates.Instantiate(TEMPLATETYPE::UI, "OnlyBeforeLoading"));

  EXPECT_FALSE(templates.Instantiate(TEMPLATETYPE::Effect, "LateEffect"));
  AddTemplate(ConstDefine::EffectTemplateBundle, "LateEffect");
  EXPECT_FALSE(templates.Instantiate(TEMPLATETYPE::Effect, "LateEffect")) << "a miss is not looked for again";
  // Disposing forgets the remembered miss, so the next call searches the bundle again and finds
  // the template added meanwhile.
  templates.Dispose();
  const Ref<Node> effect = templates.Instantiate(TEMPLATETYPE::Effect, "LateEffect");
  ASSERT_TRUE(effect);
  EXPECT_THAT(effect->Name(), testing::StartsWith("LateEffect"));
  effect->Destroy();
  AcceptMissing();
}

TEST_F(ResourceCacheTest, CharacterSpritesSuitTheDeviceAndFallBackToFullQuality) {
  Assets::SupplyPicture("probe_texture", Bitmap(4, 4));
  // Each probe sprite sits in one quality only: "role_probe" in the full bundle and "role_half" in
  // the mid one. Which name loads therefore tells which bundle was searched.
  BundleNamed(ConstDefine::RoleSpriteBundle)
      ->Add("Sprite", AssetSource::FromBytes("role_probe", "<Sprite texture='probe_texture'/>"));
  BundleNamed(ConstDefine::RoleSpriteMidBundle)
      ->Add("Sprite", AssetSource::FromBytes("role_half", "<Sprite texture='probe_texture' size='2 2'/>"));
  RTexture& textures = RTexture::Instance();

  for (const DevicePerformanceLevel level : {DevicePerformanceLevel::SuperLow, DevicePerformanceLevel::Low,
                                             DevicePerformanceLevel::Mid, DevicePerformanceLevel::High}) {
    GameDriver::Instance().deviceLevel = level;
    // The last argument turns caching off, so each level makes a fresh lookup instead of returning
    // the sprite found for the level before.
    const auto sprite = textures.LoadSprite("role_probe", ConstDefine::RoleSpriteBundle, false);
    ASSERT_TRUE(sprite) << EnumName(level);
    EXPECT_EQ(sprite->name, "role_probe");
  }
  GameDriver::Instance().deviceLevel = DevicePerformanceLevel::Mid;
  // The full bundle is named, but at mid level the sprite comes from the mid one. At high level
  // the same request fails, so the fallback runs from mid to full and not back.
  EXPECT_TRUE(textures.LoadSprite("role_half", ConstDefine::RoleSpriteBundle, false));
  GameDriver::Instance().deviceLevel = DevicePerformanceLevel::High;
  EXPECT_FALSE(textures.LoadSprite("role_half", ConstDefine::RoleSpriteBundle, false));
  EXPECT_FALSE(textures.LoadSprite("", ConstDefine::RoleSpriteBundle, false));

  const auto cached = textures.LoadSprite("role_probe", ConstDefine::RoleSpriteBundle, true);
  // The cache goes by sprite name and not by bundle: another bundle is named here, yet the same
  // sprite object comes back.
  EXPECT_EQ(textures.LoadSprite("role_probe", ConstDefine::ItemSpriteBundle, true), cached);
  // This miss also shows that the uncached hit on "role_half" above left nothing in the cache.
  EXPECT_FALSE(textures.LoadSprite("role_half", ConstDefine::ItemSpriteBundle, true));
  BundleNamed(ConstDefine::ItemSpriteBundle)
      ->Add("Sprite", AssetSource::FromBytes("role_half", "<Sprite texture='probe_texture'/>"));
  EXPECT_FALSE(textures.LoadSprite("role_half", ConstDefine::ItemSpriteBundle, true)) << "a miss is cached too";
  textures.Dispose();
  EXPECT_TRUE(textures.LoadSprite("role_half", ConstDefine::ItemSpriteBundle, true));
  AcceptMissing();
}

}  // namespace
}  // namespace Zorvik

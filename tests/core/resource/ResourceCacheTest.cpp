#include <memory>

#include "core/ConstDefine.h"
#include "core/app/GameDriver.h"
#include "core/resource/RTemplate.h"
#include "core/resource/RTexture.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Bitmap.h"
#include "engine/assets/Bundle.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "support/game/ServicesTest.h"

namespace Zorvik {
namespace {

class ResourceCacheTest : public Drive::ServicesTest {
protected:
  ResourceCacheTest() { Launch(SceneType::Launcher); }

  /// The loaded bundle whose full name is `fullName`.
  static std::shared_ptr<Bundle> BundleNamed(std::string_view fullName) {
    for (const auto& bundle : Bundle::AllOpen()) {
      if (bundle->Name().ends_with(fmt::format("/{}", fullName))) return bundle;
    }
    return nullptr;
  }

  static void AddTemplate(std::string_view bundle, std::string name) {
    const std::string xml = fmt::format("<Node name='{}'/>", name);
    BundleNamed(bundle)->Add("Template", AssetSource::FromBytes(std::move(name), xml));
  }

  void AcceptMissing() { Game().AcceptMissing(); }
};

TEST_F(ResourceCacheTest, TemplatesComeFromTheirKindsBundleAndAMissIsKeptUntilTheSceneChanges) {
  RTemplate& templates = RTemplate::Instance();
  EXPECT_TRUE(templates.Instantiate(TEMPLATETYPE::UI, "LoadingView"));
  AddTemplate(ConstDefine::LoadingTemplateBundle, "OnlyBeforeLoading");
  EXPECT_FALSE(templates.Instantiate(TEMPLATETYPE::UI, "OnlyBeforeLoading"));

  EXPECT_FALSE(templates.Instantiate(TEMPLATETYPE::Effect, "LateEffect"));
  AddTemplate(ConstDefine::EffectTemplateBundle, "LateEffect");
  EXPECT_FALSE(templates.Instantiate(TEMPLATETYPE::Effect, "LateEffect")) << "a miss is not looked for again";
  templates.Dispose();
  const Ref<Node> effect = templates.Instantiate(TEMPLATETYPE::Effect, "LateEffect");
  ASSERT_TRUE(effect);
  EXPECT_THAT(effect->Name(), testing::StartsWith("LateEffect"));
  effect->Destroy();
  AcceptMissing();
}

TEST_F(ResourceCacheTest, CharacterSpritesSuitTheDeviceAndFallBackToFullQuality) {
  Assets::SupplyPicture("probe_texture", Bitmap(4, 4));
  BundleNamed(ConstDefine::RoleSpriteBundle)
      ->Add("Sprite", AssetSource::FromBytes("role_probe", "<Sprite texture='probe_texture'/>"));
  BundleNamed(ConstDefine::RoleSpriteMidBundle)
      ->Add("Sprite", AssetSource::FromBytes("role_half", "<Sprite texture='probe_texture' size='2 2'/>"));
  RTexture& textures = RTexture::Instance();

  for (const DevicePerformanceLevel level : {DevicePerformanceLevel::SuperLow, DevicePerformanceLevel::Low,
                                             DevicePerformanceLevel::Mid, DevicePerformanceLevel::High}) {
    GameDriver::Instance().deviceLevel = level;
    const auto sprite = textures.LoadSprite("role_probe", ConstDefine::RoleSpriteBundle, false);
    ASSERT_TRUE(sprite) << EnumName(level);
    EXPECT_EQ(sprite->name, "role_probe");
  }
  GameDriver::Instance().deviceLevel = DevicePerformanceLevel::Mid;
  EXPECT_TRUE(textures.LoadSprite("role_half", ConstDefine::RoleSpriteBundle, false));
  GameDriver::Instance().deviceLevel = DevicePerformanceLevel::High;
  EXPECT_FALSE(textures.LoadSprite("role_half", ConstDefine::RoleSpriteBundle, false));
  EXPECT_FALSE(textures.LoadSprite("", ConstDefine::RoleSpriteBundle, false));

  const auto cached = textures.LoadSprite("role_probe", ConstDefine::RoleSpriteBundle, true);
  EXPECT_EQ(textures.LoadSprite("role_probe", ConstDefine::ItemSpriteBundle, true), cached);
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

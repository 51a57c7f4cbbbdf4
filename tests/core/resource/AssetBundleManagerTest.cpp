/*
 * Loads encrypted and plain bundles through the running game and checks what is served, refused
 * and released. The fixture encrypts two bundles, supplies a manifest that links them and sets key
 * and vector in the environment before it asks for the manager. Loads finish over later frames, so
 * tests step the game or wait for a callback before they look at the result.
 */
#include "core/resource/encrypted/AssetBundleManager.h"

#include <cstdlib>

#include "core/app/GameDriver.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/scene/Template.h"
#include "support/game/GameTest.h"

namespace Zorvik {
namespace {

using namespace testing;

constexpr const char* kKey = "sixteen letters!";
constexpr const char* kVector = "and sixteen more";

/// Two of the game's bundles, encrypted into the download folder: "windows" depends on "materials".
class AssetBundleManagerTest : public Drive::GameTest {
protected:
  AssetBundleManagerTest() {
    options.firstScene = "";
    Game();
  }

  ~AssetBundleManagerTest() override {
    // The environment belongs to the whole process, so without this a key set here would still be
    // there for later tests.
    unsetenv(AssetBundleManager::kKeyVariable);
    unsetenv(AssetBundleManager::kVectorVariable);
  }

  static void Encrypt(const std::string& from, const std::string& to) {
    const BundleFolders folders = BundleFolders::OfGame();
    Files::CreateFolder(folders.storable);
    // The fixture's own key is used whatever key the launch is given, so a wrong key differs on
    // the reading side only. The source bundle must exist, as the read result is dereferenced
    // unchecked.
    Files::Write(folders.storable / to, Aes(kKey, kVector).Encrypt(*Files::Read(folders.readOnly / from)));
  }

  AssetBundleManager& LaunchWithKey(const char* key) {
    Game().Launch();
    Encrypt("templates/ui", "windows.hd");
    Encrypt("material", "materials");
    const std::string aes(Aes::kAlgorithmName);
    const Manifest manifest{
        {{"windows", "hd", aes, {"materials"}, {"Template/VideoCard.xml"}}, {"materials", "", aes}}};
    Resources::Supply(Manifest::kResourcePath, manifest.ToText());
    // A null key stands for a variable that is not set. Overwriting matters because one test
    // launches several times with different keys.
    key ? setenv(AssetBundleManager::kKeyVariable, key, true) : unsetenv(AssetBundleManager::kKeyVariable);
    setenv(AssetBundleManager::kVectorVariable, kVector, true);
    return AssetBundleManager::Instance();
  }
};

TEST_F(AssetBundleManagerTest, AnEncryptedBundleLoadsAndUnloadsWithItsDependencies) {
  AssetBundleManager& manager = LaunchWithKey(kKey);
  std::vector<std::string> loaded;
  manager.LoadBundles({"windows"}, [&] { loaded.push_back("bundle"); });
  Step(3);
  manager.Load({"Template/VideoCard.xml"}, [&](const auto& card) { loaded.push_back(card->Name()); });
  Step(3);
  EXPECT_THAT(loaded, ElementsAre("bundle", "VideoCard"));
  EXPECT_TRUE(manager.GetBundle("windows")->Has("Template", "VideoCard"));
  // Only "windows" was asked for; this material arrives through its dependency "materials", and
  // goes again when "windows" is unloaded.
  EXPECT_TRUE(Assets::Has("Material", "Additive"));

  manager.UnloadBundleByName("windows");
  EXPECT_FALSE(Assets::Has("Material", "Additive"));
  EXPECT_EQ(manager.LoadText("windows", "any"), nullptr);
}

TEST_F(AssetBundleManagerTest, AWrongKeyFailsTheLoadAndIsNeverLogged) {
  // One key has the right length but other letters, one is too short and one is absent.
  for (const char* key : {"a different key!", "secret", static_cast<const char*>(nullptr)}) {
    std::string log;
    const Log::Listener listener([&](LogType, std::string_view message) { log += message; });
    AssetBundleManager& manager = LaunchWithKey(key);
    manager.LoadBundles({"windows"}, [] { FAIL(); });
    Step(3);
    EXPECT_EQ(manager.GetBundle("windows"), nullptr);
    // With a null key there is no key text to search for, so the vector is looked for instead.
    EXPECT_THAT(log, AllOf(HasSubstr("Loads failure.Error:"), Not(HasSubstr(key ? key : kVector))));
  }
}

TEST_F(AssetBundleManagerTest, TheBuilderStaysInItsFoldersAndCaches) {
  const CustomBundleLoaderBuilder builder{.folders = BundleFolders::OfGame(), .useCache = true};
  // The last name enters "ui", steps back out and then climbs once more, so it ends above the
  // starting folder. Create itself throws, before any loader is run.
  for (const char* name : {"/etc/passwd", "../common", "ui/../../common"}) EXPECT_THROW(builder.Create({name}), Error);
  EXPECT_THROW(builder.Create({.name = "material", .encoding = "ROT13"}), Error);
  builder.Create({"material"})();
  // The first run fills the cache, so the second bundle carries the cache path as its name.
  EXPECT_EQ(builder.Create({"material"})()->Name(), builder.folders.cache / "material");
}

TEST_F(AssetBundleManagerTest, ASceneLoadsTheBundlesThatSuitTheDevice) {
  GameDriver::Instance().SetEnabled(false);
  GameDriver::Instance().deviceLevel = DevicePerformanceLevel::Low;
  AssetBundleManager& manager = AssetBundleManager::Instance();
  bool isLoaded = false;
  manager.PreLoadBundles(SceneType::GarderobeScene, [&] { isLoaded = true; });
  Game().Until([&] { return isLoaded; }, "the bundles");
  EXPECT_THAT(manager.GetBundleBySceneType(SceneType::GarderobeScene), SizeIs(2));
  // The low device level set above keeps the mid-quality role sprites out of the scene's two
  // bundles.
  EXPECT_EQ(manager.GetBundle("rolesprites_mid"), nullptr);
  manager.UnloadBundleByScene(SceneType::GarderobeScene);
  EXPECT_THAT(manager.GetBundleBySceneType(SceneType::GarderobeScene), IsEmpty());
}

}  // namespace
}  // namespace Zorvik

/*
 * Brings the game's services up by hand and gives tests bare scenes, empty windows and a record of
 * native calls. Launch loads the bundles first, then the tables and the save, and at last enters a
 * scene through Enter.
 */
#include "support/game/ServicesTest.h"

#include "bridge/SDKBridge.h"
#include "core/app/GameDriver.h"
#include "core/config/ConfigManager.h"
#include "core/resource/ResourcesAssetManager.h"
#include "core/save/DataManager.h"
#include "economy/items/ItemManager.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Bundle.h"
#include "ui/window/UIManager.h"

namespace Drive {

using namespace Zorvik;

namespace {

class EmptyWindow final : public BaseWindow {
  void Init() override {}
};

// The name matches the element that UseEmptyWindow writes.
const RegisterComponent<EmptyWindow> kRegistration("EmptyWindow");

}  // namespace

void ServicesTest::Launch(SceneType scene) {
  Game().Launch();
  GameDriver::Instance().SetEnabled(false);
  SDKBridge::Instance().Init();
  bool hasBundles = false;
  ResourcesAssetManager::Instance().LoadManifest();
  ResourcesAssetManager::Instance().LoadAllBundles([&] { hasBundles = true; });
  // The bundles report through a callback, so frames must run until it comes.
  Game().Until([&] { return hasBundles; }, "the bundles");
  ConfigManager::Instance().Init();
  DataManager::Instance().LoadData();
  ItemManager::Instance().SetItemCount(ToInt(Item::Diamond), 0);
  // Launcher stands for entering no scene at all.
  if (scene != SceneType::Launcher) Enter(scene);
}

void ServicesTest::Enter(SceneType scene) {
  // The scene's template is supplied before the load that asks for it.
  Assets::SupplyXml("Template", fmt::format("<Node name='{}'/>", scene));
  SceneLoader::Instance().Load(scene);
  Step(2);
}

void ServicesTest::UseEmptyWindow(std::string_view name) {
  const std::string xml = fmt::format("<EmptyWindow name='{}' anchor='fill'/>", name);
  for (const auto& bundle : Bundle::AllOpen()) {
    // With no such bundle open nothing is replaced, so this belongs after Launch.
    if (bundle->Name().ends_with(ConstDefine::UITemplateBundle)) {
      bundle->Add("Template", AssetSource::FromBytes(std::string(name), xml));
    }
  }
}

bool ServicesTest::IsShowing(std::string_view window) {
  return UIManager::Instance().IsShowWindow(window);
}

std::vector<std::string> ServicesTest::NativeCalls(std::string_view name) {
  const JsonValue answer = Run("native calls");
  std::vector<std::string> arguments;
  for (const JsonValue& call : answer.Find("calls")->Items()) {
    // A call is a pair of name and argument; other names are dropped here.
    if (call.Items()[0].AsString() == name) arguments.push_back(call.Items()[1].AsString());
  }
  return arguments;
}

}  // namespace Drive

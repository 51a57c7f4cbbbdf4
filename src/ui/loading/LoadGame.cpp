/*
 * Brings the game up in one routine spread over frames: config and saves, then the managers, then
 * the hall scene, then sprites and stories, and last the first window. `StartLoadGame` sets it off
 * and relies on `Awake` having bound the bar. The screen sits under a persistent root so that it
 * outlasts the scene change, and destroys that root itself when done.
 */
#include "ui/loading/LoadGame.h"

#include "bridge/attribution/AdjustDotManager.h"
#include "core/app/SceneLoader.h"
#include "core/app/StartUp.h"
#include "core/config/ConfigManager.h"
#include "core/save/DataManager.h"
#include "match3/cells/SpriteManager.h"
#include "story/model/StoryManager.h"
#include "ui/window/UIManager.h"

namespace Zorvik::UI {
namespace {

const RegisterComponent<LoadGame> kRegistration("LoadGame");

constexpr float kLogoSeconds = 1;
constexpr float kPauseSeconds = 0.3f;
constexpr float kLingerSeconds = 0.2f;
constexpr int kSteps = 100;

}  // namespace

void LoadGame::StartLoadGame() {
  FindDeep("logoObj")->SetActive(true);
  SetActive(true);
  After(*this, kLogoSeconds, [this] { StartRoutine(*this, Load()); });
}

void LoadGame::Awake() {
  Root().MakePersistent();
  bar_.Bind(GetNode());
}

Routine LoadGame::Load() {
  co_await Seconds(kPauseSeconds);
  bar_.SetTotal(kSteps);
  ConfigManager::Instance().Init();
  DataManager::Instance().LoadData();
  co_await EndOfFrame();
  StartUp::InitManagers();
  co_await EndOfFrame();
  SceneLoader::Instance().Load(SceneType::HallScene);
  // The bar is filled before the wait, so it stands at 100% while the scene is still loading.
  UpdateSlider(LoadingBar::kFill);
  while (SceneLoader::Instance().IsLoading(SceneType::HallScene)) co_await EndOfFrame();
  SpriteManager::Instance().Init();
  StoryManager::Instance().Init();
  co_await EndOfFrame();

  const bool hasBook = DataManager::Instance().GetData<StoryServerData>().currentBookId > 0;
  if (!hasBook) AdjustDotManager::Instance().CheckLoginTrackEvent();
  UIManager::Instance().ShowWindow(hasBook ? "HallView" : "ChooseBookView");
  After(*this, kLingerSeconds, [this] { Root().Destroy(); });
}

Node& LoadGame::Root() const {
  // Persistence and destruction both apply to the whole tree, so this climbs to the top; a node
  // without a parent is its own root.
  Node* root = &GetNode();
  while (root->Parent()) root = root->Parent();
  return *root;
}

}  // namespace Zorvik::UI

/*
 * Hides the change between a level, the hall and the garderobe behind closing and opening
 * curtains. StartLoading chooses the journey: EnterLevel loads a level through the LoadLevel
 * routine, while the other kinds hand a loading step to Leave, which runs it once the curtains are
 * shut and gives it an action to call on arrival. Journeys that arrive end in OpenCurtains, which
 * closes this window after the curtains have opened. Animations go through Play, which reports
 * completion even when there is nothing to play, so a journey does not hang on a missing picture.
 */
#include "ui/loading/EliminateLoadingView.h"

#include <array>

#include "bridge/tracking/DataTrackManager.h"
#include "characters/wardrobe/GarderobeManager.h"
#include "core/app/GameDriver.h"
#include "core/app/SceneLoader.h"
#include "core/resource/RTemplate.h"
#include "core/resource/RTexture.h"
#include "engine/animation/skeleton/SkeletonGraphic.h"
#include "engine/base/Diagnostics.h"
#include "engine/platform/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "match3/board/Board.h"
#include "match3/board/Managers.h"
#include "match3/board/file/LevelLoader.h"
#include "match3/cells/SpriteManager.h"
#include "match3/props/effects/EffectManager.h"
#include "ui/hall/HallView.h"
#include "ui/window/UIManager.h"

namespace Zorvik::UI {
namespace {

const RegisterComponent<EliminateLoadingView> kRegistration("EliminateLoadingView");

constexpr std::array kPieceTemplates = {"loading_line", "loading_butterfly", "loading_bomb", "loading_same"};
constexpr float kCoveredSeconds = 0.4f;
constexpr float kRevealDelay = 0.5f;

/// Hidden until it is first played.
Ref<SkeletonGraphic> MakeSkeleton(std::string_view templateName, const Ref<Node>& parent) {
  // A missing template gives an empty reference, which Play accepts and treats as an animation
  // that has already ended.
  const Ref<Node> node = RTemplate::Instance().Instantiate(TEMPLATETYPE::UI, templateName, parent);
  if (!node) return {};
  node->SetActive(false);
  return node->Get<SkeletonGraphic>();
}

std::string_view InOrOut(bool show) {
  return show ? "animation" : "animation2";
}

// Searches the loaded world, so it has to run after the level scene is in. A scene without this
// node is left as it is.
void ShowBackground() {
  const Ref<SpriteRenderer> background = World::Root().FindDeep<SpriteRenderer>("Background");
  if (background) background->SetSprite(RTexture::Instance().LoadSprite("elimate_bg", ConstDefine::WebpBundle));
}

}  // namespace

void EliminateLoadingView::Init() {
  UiType.uiLayer = UILayer::Loading;
  mWndSkeleton_ = MakeSkeleton("window_curtains", Find("WindowNode"));
  mEliminateSkeleton_ =
      MakeSkeleton(kPieceTemplates[Random::Range(0, static_cast<int>(kPieceTemplates.size()))], Find("EliminateNode"));
  mLoadingTxtSkeleton_ = MakeSkeleton("loading", Find("LoadingTxt"));
}

void EliminateLoadingView::StartLoading(EliminateLoadingType type, int tabIndex) {
  // The first call wins. The flag is not lowered again here, so a second request during the
  // journey cannot start another load under the same curtains.
  if (std::exchange(isUnderWay_, true)) return;
  switch (type) {
    case EliminateLoadingType::Eliminate_level: return EnterLevel();
    case EliminateLoadingType::Hall_view:
      UIManager::Instance().CloseWindow("UIGuide");
      return Leave([=, this](Action arrive) { LoadHallView(tabIndex, arrive); });
    case EliminateLoadingType::Garderobe_Exit:
      return Leave([=, this](Action arrive) {
        GarderobeManager::Instance().ExitGarderobe();
        // The window passes its own name because it has to outlast the others: its callbacks still
        // have the hall to load and the curtains to open.
        UIManager::Instance().CloseAllWindow(WindowName());
        LoadHallView(tabIndex, arrive);
      });
    case EliminateLoadingType::EliminateToGarderobe:
      return Leave([this](Action arrive) { StartLoadGarderobe(EnterType::Eliminate, arrive); });
  }
}

// The other way into RevealLevel, with the welcome window following the curtains where
// OnLevelStarted has the target window.
void EliminateLoadingView::OnShowWelcomeWndHandle() {
  RevealLevel("UIWelcome2Eliminate");
}

void EliminateLoadingView::PlayCurtainsAnim(bool open, Action onComplete) {
  Play(mWndSkeleton_, open ? "open" : "close", std::move(onComplete));
}

void EliminateLoadingView::PlayEliminateAnim(bool show, Action onComplete) {
  Play(mEliminateSkeleton_, InOrOut(show), std::move(onComplete));
}

void EliminateLoadingView::PlayLoadingTxtAnim(bool show, Action onComplete) {
  Play(mLoadingTxtSkeleton_, InOrOut(show), std::move(onComplete));
}

void EliminateLoadingView::LoadHallView(int tabIndex, Action onComplete) {
  SceneLoader::Instance().Load(SceneType::HallScene, *this, [=] {
    // The arrival call stands outside the guarded part, so trouble while building the hall does
    // not keep the curtains shut. A negative tab index becomes 0, the first tab.
    Guarded([&] {
      const auto hall = UIManager::Instance().ShowWindow<HallView>("HallView");
      if (hall) hall->SetTabIndex(std::max(0, tabIndex), true);
    });
    onComplete();
  });
}

void EliminateLoadingView::StartLoadGarderobe(EnterType et, Action onComplete) {
  // Set before the load, so that the value is in place when GarderobeView is shown.
  GarderobeManager::Instance().SetEnterType(et);
  SceneLoader::Instance().Load(SceneType::GarderobeScene, *this, [=] {
    Guarded([] {
      UIManager::Instance().ShowWindow("GarderobeView");
      GarderobeManager::Instance().Inited();
    });
    onComplete();
  });
}

// An empty callback is replaced first, so it can be called without a check. It is called directly
// when there is no skeleton or the animation does not start; otherwise the skeleton is given it to
// call at the end.
void EliminateLoadingView::Play(const Ref<SkeletonGraphic>& skeleton, std::string_view animation, Action onComplete) {
  if (!onComplete) onComplete = [] {};
  if (skeleton) skeleton->SetActive(true);
  if (!skeleton || !skeleton->Play(animation, *this, onComplete)) onComplete();
}

void EliminateLoadingView::EnterLevel() {
  UIManager::Instance().CloseWindow("UIGuide");
  PlayCurtainsAnim(false);
  // The other windows are closed after 0.4 seconds, not at once, so that the curtains have time to
  // cover them. The load itself waits until the piece has finished its entrance.
  AddTimer(kCoveredSeconds, [this] {
    UIManager::Instance().CloseAllWindow(WindowName());
    PlayLoadingTxtAnim(true);
    PlayEliminateAnim(true, [this] { StartRoutine(*this, LoadLevel()); });
  });
}

Routine EliminateLoadingView::LoadLevel() {
  co_await NextFrame();
  SceneLoader::Instance().Load(SceneType::LevelScene);
  while (SceneLoader::Instance().IsLoading(SceneType::LevelScene)) co_await NextFrame();
  // The scene has to be loaded by now, because the background is looked up in it and the game
  // starts on it.
  try {
    SpriteManager::Instance().OnGameStart();
    ShowBackground();
    GameDriver::Instance().StartGame([this] { OnLevelStarted(); });
  } catch (...) {
    // A level that cannot be built must not leave the curtains shut. The way to the hall closes this window.
    Diagnostics::ReportException();
    GameDriver::Instance().GoBackToHallScene(0);
  }
}

void EliminateLoadingView::OnLevelStarted() {
  DataTrackManager::Instance().TrackEvent(DataTrackEventType::level_start);
  EffectManager::Instance().SetPoolState(false);
  RevealLevel("UIReadyTarget");
}

// Needs a built board, since its columns and the level's rows set the panel's anchors. The panel
// is shown before the message so that there is a window to receive it. nextWindow is held by value
// because it is used only after the delay and the opening animation.
void EliminateLoadingView::RevealLevel(std::string nextWindow) {
  const LevelLoader& level = LevelLoader::Instance();
  UIManager::Instance().ShowWindow("UILevelPanel");
  UIManager::Instance().SendWndMsg("UILevelPanel", UIMsgType::Adjust_UI_Anchors, level.GetVaildRow(),
                                   Managers::board->Columns(), level.HasBottomExit());
  AddTimer(kRevealDelay, [=, this] {
    PlayEliminateAnim(false);
    OpenCurtains([=] { UIManager::Instance().ShowWindow(nextWindow); });
  });
}

// The text appears after 0.4 seconds while travel waits for the closing animation to end. Every
// travel must call the action it is given, or the curtains stay shut.
void EliminateLoadingView::Leave(std::function<void(Action)> travel) {
  AddTimer(kCoveredSeconds, [this] { PlayLoadingTxtAnim(true); });
  PlayCurtainsAnim(false, [=, this] { travel([this] { OpenCurtains(); }); });
}

void EliminateLoadingView::OpenCurtains(Action afterwards) {
  PlayLoadingTxtAnim(false);
  PlayCurtainsAnim(true, [=, this] {
    // Closed before the next step, so that a following window opens with the loading window
    // already dismissed. Leave passes no next step, hence the check.
    Close();
    if (afterwards) afterwards();
  });
}

}  // namespace Zorvik::UI

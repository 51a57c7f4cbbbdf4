/*
 * Starts the game and passes the engine's frame callbacks on to the timers and the running level.
 * Start sets up the platform and loads the manifest, then after a short delay the bundles, whose
 * completion opens the loading window. LoadBundle runs a list of bundles through a routine that
 * reports to handlers kept in the driver. On destruction the driver saves, provided it is the live
 * instance and the data was loaded.
 */
#include "core/app/GameDriver.h"

#include "bridge/SDKBridge.h"
#include "core/app/LevelRun.h"
#include "core/debug/DebugTools.h"
#include "core/device/DevicePerformanceUtil.h"
#include "core/resource/ResourcesAssetManager.h"
#include "core/save/CommonServerData.h"
#include "core/save/DataManager.h"
#include "core/timer/TimerManager.h"
#include "engine/assets/BundleRequest.h"
#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "progress/recorders/RecorderManager.h"
#include "ui/loading/LoadingView.h"
#include "ui/window/UIManager.h"

namespace Zorvik {
namespace {

const RegisterComponent<GameDriver> kRegistration("GameDriver");

constexpr float kBundleDelay = 0.2f;
// Adds up to 1550 tweens, reserved in one go at start-up.
constexpr int kTweenCapacity = 500 + 50 + 1000;

void ShowStartUpLoading() {
  if (const auto view = UIManager::Instance().ShowWindow<LoadingView>("LoadingView")) view->StartLoadGame();
}

}  // namespace

void GameDriver::StartGame(const std::function<void()>& onComplete) {
  LevelRun::Start(onComplete);
}

// The list is moved into the routine, whose parameter is held by value, so it outlives this call.
void GameDriver::LoadBundle(std::vector<std::string> urls, BundleHandler onPerLoaded,
                            std::function<void()> onAllLoaded) {
  onPerLoaded_ = std::move(onPerLoaded);
  onAllLoaded_ = std::move(onAllLoaded);
  StartRoutine(*this, CLoadBundle(std::move(urls)));
}

// The handlers are read at each step: a later load replaces those of one still under way.
Routine GameDriver::CLoadBundle(std::vector<std::string> urls) {
  for (const std::string& url : urls) {
    const BundleRequest request(url);
    co_await request;
    if (onPerLoaded_) onPerLoaded_(url, request.Result());
  }
  // The handler is taken out before it runs, so it can call LoadBundle itself without its new
  // handler being wiped afterwards. An empty list gets straight here.
  if (const auto onAllLoaded = std::exchange(onAllLoaded_, nullptr)) onAllLoaded();
}

void GameDriver::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("AutoPlayMode", AutoPlayMode);
  fields("targetFrameRate", targetFrameRate);
}

void GameDriver::Awake() {
  SingletonComponent::Awake();
  Log::SetEnabled(true);
  DebugMode = false;
}

void GameDriver::Start() {
  Initialize();
  DevicePerformanceUtil::ModifySettingsBasedOnPerformance();
  // The manifest is loaded before the delayed call asks for all bundles.
  ResourcesAssetManager::Instance().LoadManifest();
  After(*this, kBundleDelay, [] { ResourcesAssetManager::Instance().LoadAllBundles(&ShowStartUpLoading); });
  Tween::Reserve(kTweenCapacity);
}

void GameDriver::Initialize() {
  SDKBridge::Instance().Init();
  DebugTools::Attach(GetNode());
  Application::SetVSync(false);
  Application::SetTargetFrameRate(targetFrameRate);
}

void GameDriver::Update() {
  // Timers run first, so what their callbacks change is seen by the level in the same frame. They
  // get both the scaled and the unscaled time.
  TimerManager::Instance().Update(Time::Delta(), Time::UnscaledDelta());
  LevelRun::Update();
  if (DebugMode) DebugTools::Update();
}

void GameDriver::LateUpdate() {
  LevelRun::LateUpdate();
}

void GameDriver::FixedUpdate() {
  LevelRun::FixedUpdate();
}

void GameDriver::OnDestroy() {
  // A second instance, or a shutdown before the data was loaded, must not write over the saves.
  if (&Instance() != this || !DataManager::Instance().IsLoaded()) return;
  // The recorders handle the quit before the tracking data is saved, so that their last changes
  // can still be included.
  RecorderManager::Instance().OnApplicationQuit();
  DataManager::Instance().SaveDataByType(ServerDataType::dataTrack);
  // The latest moment, as the clock shows it at the end: a clock set back before the next launch is measured from here.
  SaveCommonData();
}

}  // namespace Zorvik

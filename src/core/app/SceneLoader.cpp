/*
 * Changes scenes in two steps. Load notes the target, tears down the old scene at once and asks
 * the engine for the new one; Complete runs on the engine's loaded event and hands over to the
 * caller. Between the two, a filled onLoaded_ marks the load as under way.
 */
#include "core/app/SceneLoader.h"

#include "characters/RoleManager.h"
#include "core/app/LevelRun.h"
#include "core/audio/AudioManager.h"
#include "core/resource/RTemplate.h"
#include "core/resource/RTexture.h"
#include "core/timer/TimerManager.h"
#include "economy/lives/HeartManager.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "level/EliminateManager.h"
#include "match3/props/effects/EffectManager.h"
#include "progress/tasks/DailyTaskManager.h"
#include "ui/window/UIManager.h"

namespace Zorvik {

SceneLoader::SceneLoader() {
  Scenes::Loaded().Add(*this, [this] { Complete(); });
}

void SceneLoader::Load(SceneType sceneType, Owner owner, std::function<void()> onLoaded) {
  // Must be set before TearDown, which reads it to decide which timers the next scene needs.
  target_ = sceneType;
  // The wrapper is never empty, even when the caller passed no callback, so onLoaded_ can serve as
  // the mark of a running load. The owner is checked when the load ends, not now.
  onLoaded_ = [owner = std::move(owner), onLoaded = std::move(onLoaded)] {
    if (onLoaded && owner.IsAlive()) onLoaded();
  };
  TearDown();
  Scenes::Load(EnumName(sceneType));
}

void SceneLoader::TearDown() {
  if (currentSceneType_ == SceneType::LevelScene) {
    LevelRun::Clear();
    UIManager::Instance().CloseWindow("StoryView");
  }
  // Comes before the open-or-close calls, so that timers started for the target are not swept away
  // with the old ones.
  TimerManager::Instance().RemoveAll(false);
  HeartManager::Instance().OpenOrCloseTimer(target_ == SceneType::HallScene);
  DailyTaskManager::Instance().StartOrCloseRefreshTaskTimer(target_ == SceneType::HallScene);
  DailyTaskManager::Instance().EndResultLock();
  EliminateManager::Instance().OpenOrCloseTimer(target_ == SceneType::LevelScene);
  AudioManager::Instance().Dispose();
  // The loading screen prepares the characters of the scene that follows it.
  if (currentSceneType_ != SceneType::LoadingScene) RoleManager::Instance().Dispose();
  scene_.Reset();
  Tween::KillGroup(TweenGroup::Scene);
  RTexture::Instance().Dispose();
  RTemplate::Instance().Dispose();
  EffectManager::Instance().Dispose();
}

void SceneLoader::Complete() {
  if (!onLoaded_) return;
  UIManager::Instance().MatchMainCamera();
  currentSceneType_ = target_;
  // Emptied before the call, so a callback that starts another load keeps the new onLoaded_.
  std::exchange(onLoaded_, nullptr)();
}

}  // namespace Zorvik

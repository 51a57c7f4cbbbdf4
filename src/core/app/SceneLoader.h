#pragma once

#include <functional>

#include "core/singleton/Singleton.h"
#include "engine/base/Enum.h"

namespace Zorvik {

// Each name is also its scene's.
ENGINE_ENUM(SceneType, Launcher, HallScene, LevelScene, StoryScene, LoadingScene, GarderobeScene);

/// Changes scenes, and tears down what belongs to the scene being left.
class SceneLoader final : public Singleton<SceneLoader> {
public:
  SceneLoader();

  /// Returns at once. `onLoaded` runs on a later frame, unless its owner has ended or another load has come first.
  void Load(SceneType sceneType, Owner owner = Owner::Run(), std::function<void()> onLoaded = {});

  /// Still the old one while a load is under way.
  SceneType CurrentSceneType() const { return currentSceneType_; }
  /// Whether a load of that scene is under way.
  bool IsLoading(SceneType sceneType) const { return onLoaded_ && target_ == sceneType; }

  /// Ends at the next scene change. Routines that belong to no window or level run under it.
  Owner SceneOwner() const { return scene_; }

private:
  void TearDown();
  void Complete();

  SceneType currentSceneType_ = SceneType::Launcher;
  SceneType target_ = SceneType::Launcher;
  std::function<void()> onLoaded_;
  Scope scene_;
};

}  // namespace Zorvik

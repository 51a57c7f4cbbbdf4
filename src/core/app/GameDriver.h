#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/device/DevicePerformanceLevel.h"
#include "core/singleton/SingletonComponent.h"
#include "progress/tasks/TaskGlobalConfig.h"

namespace Engine {
class Bundle;
class Routine;
}  // namespace Engine

namespace Zorvik {

enum class EnterType : int;
enum class GoEliminateOriginType : int;

namespace Match3Core {
struct CellInfos;
struct MatchGlobalConfig;
}  // namespace Match3Core

/// The one component that the engine drives: start-up, the frame's ticks and the ways between the scenes.
class GameDriver final : public SingletonComponent<GameDriver> {
public:
  using BundleHandler = std::function<void(const std::string& url, std::shared_ptr<Bundle> bundle)>;

  /// Builds the level, once its scene is loaded.
  void StartGame(const std::function<void()>& onComplete);
  /// Opens the way into a level. Any origin but `None` is where play later returns to.
  void GotoGame(GoEliminateOriginType originType, bool isLevelFail = false);
  void NextLevel();
  void Go2EliminateScene();
  void GotoBook(int bookId);
  void GotoBook(int bookId, int chapter, int paragraph, int nodeNumber);
  /// Ignored while the hall is already being loaded.
  /// `onShown` runs once the hall is there, over it.
  void GoBackToHallScene(int tabIndex, std::function<void()> onShown = {});
  void GotoGarderobe(EnterType et);
  void ExitGarderobe(EnterType et);

  /// One after another. A bundle that fails to load is passed on as null.
  void LoadBundle(std::vector<std::string> urls, BundleHandler onPerLoaded, std::function<void()> onAllLoaded);

  // Entries for debugging.
  void LoadLevel();
  void TestCreateChocolate();

  // The data assets, loaded at first use by the features that define them.
  const Match3Core::CellInfos& CellInfos();
  const MatchGlobalConfig& GlobalConfigAsset();
  /// The task window's timings; they have no file of their own, so this is the built-in set.
  const TaskGlobalConfig& TaskConfigAsset() const { return TaskConfig(); }

  void Describe(Fields& fields) override;

  bool AutoPlayMode = false;
  bool DebugMode = false;
  bool TestMode = false;
  int targetFrameRate = 60;
  DevicePerformanceLevel deviceLevel = DevicePerformanceLevel::High;

private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void FixedUpdate() override;
  void OnDestroy() override;
  void Initialize();
  Routine CLoadBundle(std::vector<std::string> urls);

  std::shared_ptr<const Match3Core::CellInfos> cellInfos_;
  std::shared_ptr<const MatchGlobalConfig> globalConfig_;
  BundleHandler onPerLoaded_;
  std::function<void()> onAllLoaded_;
};

}  // namespace Zorvik

#pragma once

#include <functional>

#include "core/audio/AudioType.h"
#include "core/save/ServerDataType.h"
#include "core/singleton/Singleton.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "level/GoEliminateOriginType.h"

namespace Engine {
class Camera;
}

namespace Zorvik {

enum class AudioType : int;

namespace Match3Core {
enum class CellType : int;
class Cell_timer_bomb;
}  // namespace Match3Core

struct EliminateServerData {
  static constexpr ServerDataType kType = ServerDataType::eliminate;

  template <class Archive>
  void Fields([[maybe_unused]] Archive& ar) {}
};

enum class EliminateLevelType { Normal, Hard };
enum class EliminateCameraState { Bg_Bottom };
enum class RoleTalkType { OnAddStepGuide };

class EliminateManager final : public Singleton<EliminateManager> {
public:
  void SetCameraState(const Ref<Camera>& camera, EliminateCameraState state);
  void TryRoleTalking(RoleTalkType type, float delay);
  void SetHadShowAddStepGuide(bool had);
  bool HadShowAddStepGuide() const;
  void StopAllRoutine();
  void PlayHideBoardAnim(float duration, Owner owner, std::function<void()> onCompleted);
  void SetClickLock(bool toLock);
  void PlayRoleAnim(std::string_view name, bool isLoop, bool auto2Idle);
  void HideAdGift();
  void Try2AddPropUnlockPresent();
  void SetLastLevel(int level);
  int LastLevel() const;
  EliminateLevelType GetLevelType(int level) const;
  static constexpr bool IsDebugScorePackage = false;
  bool CheckStandState() const;
  void PlayWordEffect(std::string_view resName);
  void Init();
  void PlayRandomBgm();
  void SetBoardActive(bool activate);
  void OnGameStart();
  void SetLockBoard(bool isLocked);
  bool LockBoard() const;
  void LoadServerData();
  void SaveServerData();
  void SaveDataImmediate();
  void Dispose();
  void TimerBombTimeoutHandle(Cell_timer_bomb& cell);
  void PlayClickSound(CellType type);
  void OpenOrCloseTimer(bool isOpen);
  int Prepare2Level() const;
  void SetPrepare2Level(int level);
  void PlayAudio(AudioType type);
  void ResetBoosterAdRewardProp();
  OrderedMap<int, int> BoosterAdRewardPropDict;
  GoEliminateOriginType OriginType = GoEliminateOriginType::None;
  bool IsShowShopView = false;
  bool HadShowUIStart = false;
  bool IsShowUIStart = false;

  static constexpr bool IsVideoUsePackage = false;
  static constexpr bool IsWithoutSdkPackage = false;
};

}  // namespace Zorvik

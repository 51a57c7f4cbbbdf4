#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/audio/AudioType.h"
#include "core/config/RewardObject.h"
#include "core/save/ServerDataType.h"
#include "core/singleton/Singleton.h"
#include "core/timer/Timer.h"
#include "economy/items/Item.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/base/Signal.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "level/GoEliminateOriginType.h"
#include "level/LevelRole.h"

namespace Engine {
class Camera;
class RawImage;
}  // namespace Engine

namespace Zorvik {

enum class AudioType : int;

namespace Match3Core {
enum class CellType : int;
class Cell_timer_bomb;
}  // namespace Match3Core

class RoleObject;

/// The player's progress through the puzzles.
struct EliminateServerData {
  static constexpr ServerDataType kType = ServerDataType::eliminate;

  int lastLevel = 0;
  int maxLevel = 0;
  bool LastLevelState = false;
  bool HadGoToEliminate = false;
  bool HadShowUIStart = false;
  bool HadShowAddStepGuide = false;
  /// By booster name: whether its unlock gift has been given.
  OrderedMap<std::string, bool> PropUnlockPresent;

  template <class Archive>
  void Fields(Archive& ar) {
    ar("lastLevel", lastLevel);
    ar("maxLevel", maxLevel);
    ar("LastLevelState", LastLevelState);
    ar("HadGoToEliminate", HadGoToEliminate);
    ar("HadShowUIStart", HadShowUIStart);
    ar("HadShowAddStepGuide", HadShowAddStepGuide);
    ar("PropUnlockPresent", PropUnlockPresent);
  }
};

ENGINE_ENUM(EliminateLevelType, Normal, Hard);
/// A camera's depth is its state less 7.
ENGINE_ENUM(EliminateCameraState, Bg_Bottom, Bg, Bg_Up, Default_Bottom, Default, Default_Up, UI_Bottom, UI, UI_Up,
            Effect_Bottom, Effect, Effect_Up);
ENGINE_ENUM(EliminateCameraType, Bg, Main, UI, Effect);
/// When the character beside the board speaks.
ENGINE_ENUM(RoleTalkType, None, Level_Begin, Guid_Finished, OnAddStepGuide);

/// The puzzles' side of the game: which level is played next and what has been won, the services that a running level
/// shares (board lock, rest test, click lock, routines, sounds, cameras, fades), the character's reactions, and the
/// way back to where a level was entered from.
class EliminateManager final : public Singleton<EliminateManager> {
public:
  static constexpr int MAX_LEVEL = 2806;

  // Progress.
  int Prepare2Level() const { return prepare2Level_; }
  /// Held within the last level that can be played.
  void SetPrepare2Level(int level);
  /// Without any limit, for debugging.
  void SetPrepareLevel(int level) { prepare2Level_ = level; }
  int LastLevel() const { return lastLevel_; }
  /// Saves at once when it changes, and raises the highest level won.
  void SetLastLevel(int level);
  int MaxLevel() const { return maxLevel_; }
  /// The level that the hall offers.
  int GetHallShowLevel() const;
  /// The lower of `MAX_LEVEL` and the last of the level files that follow each other from 1.
  int LevelCap() const;
  /// Forgets which level files there are, after some were added.
  void ForgetLevelCap() { levelCap_ = 0; }
  bool LastLevelState() const { return lastLevelState_; }
  bool HadShowAddStepGuide() const { return hadShowAddStepGuide_; }
  void SetHadShowAddStepGuide(bool had);
  bool NeedShowWelcomeWnd() const { return !hadGoToEliminate_; }
  void ShowWelcomeWndHandle();
  /// A finished level's result, for the streaks.
  void SetLevelState(bool state);
  EliminateLevelType GetLevelType(int level) const;
  /// What winning `level` pays: a listed level's ticket and its gift, the first level's diamond and ticket, and
  /// nothing for any other. The victory grants it and the won window shows it.
  static std::vector<RewardObject> LevelReward(int level);

  // Booster unlock gifts, each given once ever.
  void Try2AddPropUnlockPresent();
  void AddPropUnlockPresent(Item item);
  bool HasPropUnlockPresent(Item item) const;
  bool CheckUnlockCondition(Item item) const;
  bool AlreadyGivenPropUnlockPresent(Item item) const;
  void SavePropUnlockPresent(Item item);

  void LoadServerData();
  void SaveServerData();
  void SaveDataImmediate();

  // The run and the level.
  void Init();
  void Dispose();
  void OnGameStart();
  bool CheckStandState() const;
  bool LockBoard() const { return lockBoard_; }
  /// Locking also stops falling.
  void SetLockBoard(bool isLocked);
  /// Keeps every touch from the interface.
  void SetClickLock(bool toLock);
  /// Until the level's routines are stopped.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutine();
  bool NeedProceedGuide() const;
  void SetNeedProceedGuide(bool need) { needProceedGuide_ = need; }
  /// Makes only this in-level booster free for the rest of the level: 0 hammer, 1 cross, 2 glove.
  void SetMagicPropInfinite(int slot);
  void SetMagicPropInfinite(const std::vector<int>& slots);
  /// One random start piece for a video watched at the level's start.
  void SendBoosterAdRewardProp();
  void ResetBoosterAdRewardProp();
  void HideAdGift();
  void TimerBombTimeoutHandle(Match3Core::Cell_timer_bomb& cell);

  // The character beside the board. It stays bound after its window has gone, and then does nothing.
  /// A new character starts with no animation playing, so its first request is never taken for a repeat.
  void BindRole(std::shared_ptr<LevelRole> role) {
    role_ = std::move(role);
    curAnimName_.clear();
  }
  const std::shared_ptr<LevelRole>& BoundRole() const { return role_; }
  /// The main character in the level's look, drawn into `ri`. Null when it cannot be made.
  std::shared_ptr<RoleObject> CreateRoleModel(const Ref<RawImage>& ri, int curLevel);
  /// Shows the character's picture in another widget.
  void SetRole2RI(const Ref<RawImage>& ri);
  void PlayRoleAnim(std::string_view name, bool isLoop, bool auto2Idle);
  const std::string& CurrentRoleAnim() const { return curAnimName_; }
  /// The return to idle runs only in the level's scene, once the first level has been left.
  void OpenOrCloseTimer(bool isOpen);
  void StartRoleAnimTimer();
  void RemoveRoleAnimTimer();
  bool CheckAutoPlayRoleThinkAnim() const;
  void StartRoleThinkAnimAutoPlayTimer();
  void RemoveRoleThinkAnimAutoPlayTimer();
  /// A negative or zero delay speaks at once.
  void TryRoleTalking(RoleTalkType type, float delay);
  bool TryGetTalkingContent(RoleTalkType type, std::string& content, float& talkTime) const;

  // The way back.
  void ComeBackPreviousScene();
  void GoBackToHallScene(int tabIndex);
  void GoBackToGarderobe();

  // Flights of special pieces to the board.
  static Tween Fly(Node& object, Vec3 originPos, Vec3 destPos, float duration, Ease velocityEase, int resolution);
  static Tween FlyAd(Node& object, Vec3 originPos, Vec3 destPos, float duration, Ease velocityEase);
  /// A throw that lands on `destPos`, or is put there after `duration`.
  void JumpPhysical(const Ref<Node>& selfTrans, Vec3 originPos, Vec3 destPos, float g, float duration, float hRatio,
                    std::function<void()> onComplete);
  void StopJumpAnim();

  // The board's looks and the level's sounds.
  void PlayHideBoardAnim(float duration, Owner owner, std::function<void()> onCompleted);
  /// Calls back once the board is shown, and goes on ticking until `RemoveShowBoardAnimTimer`.
  void PlayShowBoardAnim(float duration, Owner owner, std::function<void()> onCompleted);
  void RemoveHideBoardTimer() { hideBoardTimer_.Remove(); }
  void RemoveShowBoardAnimTimer() { showBoardAnimTimer_.Remove(); }
  /// Parks the board far away while the level is prepared.
  void SetBoardActive(bool activate);
  void SetCameraState(const Ref<Camera>& camera, EliminateCameraState state);
  Ref<Camera> GetCamera(EliminateCameraType type) const;
  /// Each read hands out the next sorting order.
  static int TempSortingOrder() { return ++tempSortingOrder_; }
  static void SetTempSortingOrder(int order) { tempSortingOrder_ = order; }
  void PlayWordEffect(std::string_view resName);
  /// The sound named after the type, spaced as the full form does.
  void PlayAudio(AudioType type);
  /// Drops a sound whose name played within the interval; 0 or less means the usual 0.05 s.
  void PlayAudio(std::string_view audioName, AudioType type, bool loop, bool wait, float customMaxIntervalPlayTime);
  void PlayClickSound(Match3Core::CellType cellType);
  void PlayRandomBgm();
  void PlayBgm(std::string_view name);

  /// Pre-level slot to the extra start pieces that a video gave.
  OrderedMap<int, int> BoosterAdRewardPropDict = {{0, 0}, {1, 0}, {2, 0}};
  GoEliminateOriginType OriginType = GoEliminateOriginType::None;
  /// The shop is open over the level, so the board takes no input.
  bool IsShowShopView = false;
  /// The first road to the levels has been taken. Whoever sets it saves.
  bool HadShowUIStart = false;
  bool IsShowUIStart = false;

  static constexpr bool IsVideoUsePackage = false;
  static constexpr bool IsWithoutSdkPackage = false;
  static constexpr bool IsDebugScorePackage = false;

private:
  void OnTurnEnd();
  void PlayCombo();
  void RepairPieces();
  void GrantLevelReward();
  void LevelEndHandle();
  void OnChangeStep(int leftStep);
  void ReturnToIdle();
  void Speak(RoleTalkType type, float seconds, const std::string& text);

  int prepare2Level_ = 0;
  int lastLevel_ = 0;
  int maxLevel_ = 0;
  mutable int levelCap_ = 0;
  bool lastLevelState_ = false;
  bool hadGoToEliminate_ = false;
  bool hadShowAddStepGuide_ = false;
  OrderedMap<std::string, bool> propUnlockPresent_;

  bool lockBoard_ = false;
  bool needProceedGuide_ = true;
  std::vector<Item> infiniteMagicProp_;
  /// Per praise tier, the words shown in its present cycle. Kept for the run.
  OrderedMap<int, std::vector<std::string>> comboUsedResDict_;
  Subscription stepChangeEvent_;
  Subscription levelVictoryEvent_;
  Subscription levelEndEvent_;
  Scope level_;
  Scope routines_;

  std::shared_ptr<LevelRole> role_;
  std::string curAnimName_;
  float lastPlayAnimTime_ = 0;
  std::string lastPlayAnimName_;
  bool auto2IdleAnim_ = false;
  bool isLoop_ = false;
  bool isOpen_ = false;
  Timer roleAnimTimer_;
  Timer roleThinkAnimAutoPlayTimer_;
  int lastLeftStep_ = std::numeric_limits<int>::max();

  RoutineHandle jump_;
  Timer hideBoardTimer_;
  Timer showBoardAnimTimer_;
  Vec3 allBoardObjPos_{};
  OrderedMap<std::string, float> audioPlayTimeDict_;
  OrderedMap<int, float> audioPlayClickSoundDict_;

  static inline int tempSortingOrder_ = 120;
};

}  // namespace Zorvik

/*
 * Takes a level from state to state and does the work of entering each. ChangeState refuses what
 * may not follow, stores the new state and calls the method for it. A victory then runs on by
 * timers: VictoryLogic books the result at once, VictoryView starts the bonus show later, and
 * OnVictoryRewardProgressEnd cleans up, fades the board, enters End and brings up the reward. A
 * loss opens the offer of more moves, and quitting goes straight on to End.
 */
#include "match3/rules/turn/LevelStateManager.h"

#include "bridge/tracking/EliminateDataTrack.h"
#include "core/ConstDefine.h"
#include "core/audio/Sounds.h"
#include "core/timer/TimerManager.h"
#include "core/util/GlobalFunction.h"
#include "engine/base/Log.h"
#include "level/EliminateManager.h"
#include "level/hud/UILevelPanel.h"
#include "match3/board/CameraManager.h"
#include "match3/board/EliminateCommonRes.h"
#include "match3/board/Managers.h"
#include "match3/cells/CellObjectPool.h"
#include "match3/cells/CellOutLinePool.h"
#include "match3/cells/RoleAnim.h"
#include "match3/props/effects/DistortEffectManager.h"
#include "match3/props/effects/EffectManager.h"
#include "match3/props/effects/GridHighLightPool.h"
#include "match3/props/input/CellInputManager.h"
#include "match3/rules/falling/FallDownManager.h"
#include "match3/rules/matching/HintManager.h"
#include "match3/rules/turn/BonusTime.h"
#include "match3/rules/turn/StepManager.h"
#include "progress/achievements/AchievementManager.h"
#include "progress/recorders/RecorderManager.h"
#include "ui/window/UIManager.h"

namespace Zorvik::Match3Core {
namespace {

constexpr std::string_view kPanel = "UILevelPanel";
constexpr std::string_view kOffer = "UIAddStep";
constexpr std::string_view kQuitWindow = "UIGameOver";

constexpr int kLevelsWon = 11001;
constexpr int kHardLevelsWon = 11002;
constexpr int kMostMovesAdded = 11033;
constexpr int kWonOnLastMove = 11034;

constexpr float kVictoryPause = 3;
constexpr float kSkipDelay = 2;
constexpr float kFadeDelay = 0.08f;
constexpr float kPanelHideDelay = 0.15f;
constexpr float kFadeTime = 0.2f;
constexpr float kRewardDelay = 0.16f;

/// A bonus of more moves than this would shake the camera without a break.
constexpr int kManyMoves = 7;
constexpr float kCalmShakeInterval = 0.75f;
constexpr int kRoleOrderOverOffer = 301;

constexpr Vec3 kWordPosition{0, 2.1f, 0};
constexpr Vec3 kFireworkPosition{0, 11.5f, 0};
constexpr float kFireworkScale = 0.01f;

// Must run before AdvanceProgress, because the kind of level is read through Prepare2Level, which
// still names the level just won.
void CountAchievements() {
  const EliminateManager& eliminate = EliminateManager::Instance();
  AchievementManager& achievements = AchievementManager::Instance();
  achievements.AddNum(kLevelsWon, 1);
  if (eliminate.GetLevelType(eliminate.Prepare2Level()) == EliminateLevelType::Hard) {
    achievements.AddNum(kHardLevelsWon, 1);
  }
  const int added = RecorderManager::Instance().GetCount(RecorderType::Add_moves);
  // Keeps a record by adding the difference. With 5 stored and 8 moves added in this level, the
  // gain of 3 makes it 8; with 4 added the gain is negative and the record stands.
  if (const int gain = added - achievements.GetNum(kMostMovesAdded); gain > 0)
    achievements.AddNum(kMostMovesAdded, gain);
  // The count still tells how the level was won, as the bonus show has not yet begun to spend the
  // moves left.
  if (Managers::stepManager->LeftSteps() == 0) achievements.AddNum(kWonOnLastMove, 1);
}

// Done at the victory and not at End, so quitting during the show does not undo it. From here on,
// Prepare2Level names the next level.
void AdvanceProgress() {
  EliminateManager& eliminate = EliminateManager::Instance();
  eliminate.SetLastLevel(eliminate.LastLevel() + 1);
  eliminate.SetPrepare2Level(eliminate.Prepare2Level() + 1);
  eliminate.Try2AddPropUnlockPresent();
}

void Celebrate() {
  EffectManager& effects = EffectManager::Instance();
  effects.PlayEffect("effect_word_complete", kWordPosition, true, Layer::Effect);
  // The effect may not come back, so it is scaled only if there is one.
  if (const auto firework =
          effects.PlayEffect("effect_level_complete_firework", kFireworkPosition, false, Layer::Effect)) {
    firework->GetNode().SetLocalScale(kFireworkScale);
  }
  PlaySound(AudioType::sound_match_bonus_time, false);
  EliminateManager::Instance().HideAdGift();
  EliminateManager::Instance().PlayRoleAnim(RoleAnim::LAUGH, true, false);
}

void RemovePlayerAids() {
  CellOutLinePool::Instance().Dispose();
  Managers::hintManager->CancelHint();
  Managers::cellInputManager->ReleaseClickEffect();
  UIManager::Instance().CloseWindow("UIGuide");
}

// VictoryLogic has locked the clicks, and a skip button would be of no use until they are let
// through again. The panel may be closed by now.
void OfferSkip() {
  EliminateManager::Instance().SetClickLock(false);
  if (const auto panel = UIManager::Instance().FindWindow<UILevelPanel>(kPanel)) panel->CanSkip();
}

void ShowReward() {
  UIManager::Instance().CloseWindow(kPanel);
  // The reward window opens only when no advertisement box took its place.
  if (!GlobalFunction::Try2ShowAdPopBoxView(AdPopBoxType::MatchScucc)) UIManager::Instance().ShowWindow("UIReward");
}

}  // namespace

// Both are defined here, where BonusTime is a complete type, which the unique_ptr needs to destroy
// it.
LevelStateManager::LevelStateManager() = default;
LevelStateManager::~LevelStateManager() = default;

void LevelStateManager::ChangeState(LevelState state, FailReason reason) {
  const bool leavesLevel = state == LevelState::Quit || state == LevelState::End;
  // Three changes are ignored: to the state that already holds, out of End, and, once the level is
  // decided, to anything but Quit or End. Callers need not test first, but they get no word of a
  // refusal.
  if (state == State || State == LevelState::End || (IsDecided() && !leavesLevel)) return;
  // Stored before the work is done, because that work may change the state again: Quit calls
  // ChangeState for End, and a later assignment would put Quit back over it.
  State = state;
  switch (state) {
    case LevelState::Complete: return VictoryLogic();
    case LevelState::Fail: return Fail(reason);
    case LevelState::End: return EndLevel();
    case LevelState::Quit: return Quit();
    case LevelState::BeforeStart:
    case LevelState::Gaming: return;
  }
}

// The result is booked and published first, and only then is the screen prepared. The three
// seconds before VictoryView leave time for what is still going on, with input and clicks shut
// off.
void LevelStateManager::VictoryLogic() {
  Log::Warning("VictoryLogic");
  EliminateDataTrack::Instance().TrackEvent(DataTrackEventType::level_succ);
  CountAchievements();
  RecorderManager::Instance().LevelVictoryHandle(0);
  Bus::Publish(ConstDefine::Event_LevelVictory, 0);
  AdvanceProgress();

  // With 8 moves left the longer interval is set, with 7 the camera keeps its own.
  if (Managers::stepManager->LeftSteps() > kManyMoves) {
    Managers::cameraManager->MinShakeIntervalTime = kCalmShakeInterval;
  }
  Managers::cellInputManager->SetAllowOperation(false);
  victoryViewTimer_ = After(*this, kVictoryPause, [this] { VictoryView(); });

  UIManager& windows = UIManager::Instance();
  EliminateManager::Instance().SetClickLock(true);
  windows.CloseWindow(kQuitWindow);
  // A road or a late blast may reach the last goal after the moves have run out.
  windows.CloseWindow(kOffer);
  windows.SendWndMsg(kPanel, UIMsgType::LevelPanel_CloseSetting);
  windows.SendWndMsg(kPanel, UIMsgType::LevelPanel_InactiveMagicProp);
}

void LevelStateManager::VictoryView() {
  // The player may have quit during the pause, and then there is no show. An existing `bonusTime_`
  // means that it has begun, so a second call does nothing.
  if (State != LevelState::Complete || bonusTime_) return;
  bonusTime_ = std::make_unique<BonusTime>();
  // Drops the pending call if this one came ahead of the timer.
  victoryViewTimer_.Remove();
  Log::Warning("VictoryView");
  Celebrate();
  RemovePlayerAids();
  // The callback runs inside the routine of `bonusTime_`. On that path the object is stopped but
  // not destroyed, as the routine is still running in it.
  bonusTime_->Start([this] { OnVictoryRewardProgressEnd(); });
  After(*this, kSkipDelay, &OfferSkip);
}

void LevelStateManager::OnVictoryRewardProgressEnd() {
  // Comes first because it removes timers through TimerManager, and those for the fade are set
  // just after.
  ClearProcess();
  // Counted from here, the board starts to fade at 0.08 s and the panel at 0.23 s. If the board
  // takes just its 0.2 s, End is entered at 0.28 s and the reward follows at 0.44 s.
  After(*this, kFadeDelay, [this] {
    if (const auto panel = UIManager::Instance().FindWindow<UILevelPanel>(kPanel)) panel->HideSkip();
    After(*this, kPanelHideDelay,
          [] { UIManager::Instance().SendWndMsg(kPanel, UIMsgType::LevelPanel_HideSelf, kFadeTime); });
    EliminateManager::Instance().PlayHideBoardAnim(kFadeTime, *this, [this] {
      // Left until the board is hidden, since its cells are still seen during the fade.
      CellObjectPool::Instance().Dispose();
      ChangeState(LevelState::End);
      After(*this, kRewardDelay, &ShowReward);
    });
  });
}

// Routines and timers are stopped first, so that they start nothing new while the pools are
// emptied. `onCompleted` may be empty; otherwise it is called before this method returns.
void LevelStateManager::ClearProcess(const std::function<void()>& onCompleted) {
  Log::Warning("ClearEffects");
  GridHighLightPool::Instance().Dispose();
  DistortEffectManager::Instance().Dispose();
  EliminateManager::Instance().StopAllRoutine();
  Managers::fallManager->StopAllRoutine();
  TimerManager::Instance().RemoveAll(false);
  EliminateManager::Instance().SetLockBoard(true);

  EffectManager& effects = EffectManager::Instance();
  effects.SetPoolState(false);
  // The show plays effects as its items land, so it is stopped before they are freed.
  if (bonusTime_) bonusTime_->Stop();
  effects.FreeAll();
  effects.Dispose();
  EliminateCommonRes::Instance().Dispose();
  if (onCompleted) onCompleted();
}

// Input stays shut until play resumes or the level ends. The offer window is opened before the
// message with `reason` is sent to it, and the role is then raised to stand above it.
void LevelStateManager::Fail(FailReason reason) {
  Log::Warning("Fail");
  Managers::cellInputManager->SetAllowOperation(false);

  UIManager& windows = UIManager::Instance();
  windows.CloseWindow(kQuitWindow);
  windows.SendWndMsg(kPanel, UIMsgType::LevelPanel_CloseSetting);
  windows.ShowWindow(kOffer);
  windows.SendWndMsg(kOffer, UIMsgType::UIAddStep_Refresh, reason);
  windows.SendWndMsg(kPanel, UIMsgType::LevelPanel_InactiveMagicProp);
  windows.SendWndMsg(kPanel, UIMsgType::LevelPanel_SetRoleOrder, kRoleOrderOverOffer);

  EliminateManager& eliminate = EliminateManager::Instance();
  eliminate.PlayRoleAnim(RoleAnim::SURPRISE, true, false);
  // The free offer is marked used only once it is answered (UIAddStep), so that a game killed while it stands
  // keeps it for the next loss.
  if (!eliminate.HadShowAddStepGuide()) eliminate.TryRoleTalking(RoleTalkType::OnAddStepGuide, -1);
}

void LevelStateManager::Quit() {
  Log::Warning("中途退出关卡：{}", EliminateManager::Instance().Prepare2Level());
  EliminateDataTrack::Instance().TrackEvent(DataTrackEventType::level_exit);
  // The player may leave in the middle of the show, which must not go on firing. If no show has
  // begun there is nothing to stop.
  if (bonusTime_) bonusTime_->Stop();
  Bus::Publish(ConstDefine::Event_LevelQuit, 0);
  // Listeners thus hear of the quit before they hear of the end.
  ChangeState(LevelState::End);
}

// Reached after a victory and after a quit alike, so listeners that must act in both cases can
// rely on this one event.
void LevelStateManager::EndLevel() {
  Log::Warning("End");
  EliminateManager::Instance().SetCameraState(CameraManager::MainCamera(), EliminateCameraState::Bg_Bottom);
  Bus::Publish(ConstDefine::Event_LevelEnd, 0);
}

}  // namespace Zorvik::Match3Core

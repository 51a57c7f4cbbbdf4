// Definitions that the rest of the game links against until this feature lands. Each is replaced by
// the real one in the feature's own folder, and this file goes when it is empty.

#include "level/EliminateManager.h"
#include "level/EliminatePropItem.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace Zorvik {

void EliminateManager::Dispose() {}

// The result is value-initialised and does not depend on `level`.
EliminateLevelType EliminateManager::GetLevelType(int level) const {
  return {};
}

// False on each call, whatever SetHadShowAddStepGuide was given, so a caller that asks sees the
// guide as not yet shown.
bool EliminateManager::HadShowAddStepGuide() const {
  return {};
}

void EliminateManager::HideAdGift() {}

void EliminateManager::Init() {}

// Reads 0 even after SetLastLevel, since neither function touches a member.
int EliminateManager::LastLevel() const {
  return {};
}

void EliminateManager::LoadServerData() {}

// Reports an unlocked board at all times; SetLockBoard keeps nothing that could change the answer.
bool EliminateManager::LockBoard() const {
  return {};
}

void EliminateManager::OnGameStart() {}

void EliminateManager::OpenOrCloseTimer(bool isOpen) {}

void EliminateManager::PlayAudio(AudioType type) {}

void EliminateManager::PlayClickSound(CellType type) {}

// Returns at once and lets `onCompleted` go without calling it, so a caller cannot rely on that
// callback to continue.
void EliminateManager::PlayHideBoardAnim(float duration, Owner owner, std::function<void()> onCompleted) {}

void EliminateManager::PlayRandomBgm() {}

void EliminateManager::PlayRoleAnim(std::string_view name, bool isLoop, bool auto2Idle) {}

void EliminateManager::PlayWordEffect(std::string_view resName) {}

int EliminateManager::Prepare2Level() const {
  return {};
}

void EliminateManager::ResetBoosterAdRewardProp() {}

void EliminateManager::SaveDataImmediate() {}

void EliminateManager::SaveServerData() {}

void EliminateManager::SetBoardActive(bool activate) {}

void EliminateManager::SetCameraState(const Ref<Camera>& camera, EliminateCameraState state) {}

void EliminateManager::SetClickLock(bool toLock) {}

void EliminateManager::SetHadShowAddStepGuide(bool had) {}

void EliminateManager::SetLastLevel(int level) {}

void EliminateManager::SetLockBoard(bool isLocked) {}

void EliminateManager::SetPrepare2Level(int level) {}

void EliminateManager::StopAllRoutine() {}

void EliminateManager::TimerBombTimeoutHandle(Cell_timer_bomb& cell) {}

void EliminateManager::Try2AddPropUnlockPresent() {}

void EliminateManager::TryRoleTalking(RoleTalkType type, float delay) {}

void EliminatePropItem::DelayDestroy(float delayTime) {}

void EliminatePropItem::DelayHide(float delayTime) {}

// The type is not stored, so the members hold only what their own initialisers give them.
EliminatePropItem::EliminatePropItem(CellType type) {}

// Hands back the same object so that SetDestination, SetOrigin and Move can be chained in one
// expression; `pos` is not kept.
EliminatePropItem& EliminatePropItem::SetDestination(GridPosition pos) {
  return *this;
}

EliminatePropItem& EliminatePropItem::SetOrigin(Vec3 position) {
  return *this;
}

// Gives a default-constructed Tween: no motion starts here, and neither argument affects the
// result.
Tween EliminatePropItem::Move(bool isAd, float speedRatio) {
  return {};
}

}  // namespace Zorvik

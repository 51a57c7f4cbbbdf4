// Definitions that the rest of the game links against until this feature lands. Each is replaced by
// the real one in the feature's own folder, and this file goes when it is empty.

#include "progress/achievements/AchievementManager.h"
#include "progress/recorders/RecorderManager.h"
#include "progress/tasks/DailyTaskManager.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace Zorvik {

void AchievementManager::AddNum(int id, int add) {}

void AchievementManager::Dispose() {}

int AchievementManager::GetNum(int id) const {
  return {};
}

void AchievementManager::Init() {}

void AchievementManager::SaveServerData() {}

void DailyTaskManager::Dispose() {}

void DailyTaskManager::DoCollectAnim(TaskTarget target, Vec3 startPosition) {}

void DailyTaskManager::Init() {}

void DailyTaskManager::InitCollectionPools() {}

void DailyTaskManager::LoadServerData() {}

void DailyTaskManager::SaveServerData() {}

void DailyTaskManager::StartOrCloseRefreshTaskTimer(bool isStart) {}

void RecorderManager::Dispose() {}

int RecorderManager::GetCount(RecorderType type) const {
  return {};
}

void RecorderManager::Init() {}

void RecorderManager::LevelVictoryHandle(int value) {}

void RecorderManager::OnApplicationQuit() {}

void RecorderManager::OnGameStart() {}

bool RecorderManager::Record(RecorderType type, int addCount, bool saveImmediate) {
  return {};
}

bool RecorderManager::ResetRecorder(RecorderType type) {
  return {};
}

void RecorderManager::SaveServerData() {}

bool RecorderManager::SetRecord(RecorderType type, int setCount, bool saveImmediate) {
  return {};
}

}  // namespace Zorvik

/*
 * Keeps one task in step with its entry in the save record. A handler copies the entry into a live
 * task, counts progress there, and writes it back on `Save` or `Dispose`; until then the record
 * holds the older values. The target and the amount to reach are not saved but looked up in the
 * task table by id on each call.
 */
#include "progress/tasks/DailyTask.h"

#include <fmt/format.h>

#include "core/audio/AudioManager.h"
#include "core/config/ConfigManager.h"
#include "core/save/DataManager.h"
#include "economy/dots/RedSpotManager.h"
#include "engine/base/Log.h"
#include "progress/tasks/DailyTaskManager.h"

namespace Zorvik {
namespace {

auto& StoredTasks() {
  return DataManager::Instance().GetData<TaskServerData>().DailyTaskDataDict;
}

const char* YesNo(bool value) {
  return value ? "是" : "否";
}

}  // namespace

TaskTarget DailyTask::TargetType() const {
  if (Id == kUnloadedId) Log::Warning("任务的 ServerData 数据读取有误！");
  const TaskData* row = ConfigManager::Instance().taskDict.Find(Id);
  if (!row) return TaskTarget::None;
  const auto target = ParseEnum<TaskTarget>(row->target);
  if (!target) Log::Warning("任务 {} 的 target 字段配置有误！", Id);
  return target.value_or(TaskTarget::None);
}

// A missing row gives 0, which the first progress would reach at once;
// `DailyTaskManager::InitDailyTask` drops saved tasks without a row before a handler is made for
// them.
int DailyTask::Need() const {
  const TaskData* row = ConfigManager::Instance().taskDict.Find(Id);
  return row ? row->count : 0;
}

void DailyTask::Load(const DailyTaskData& data) {
  Id = data.id;
  Genre = data.genre;
  HasCompeleted = data.hasCompeleted;
  HasGottenPrize = data.hasGottenPrize;
  VaildTime = data.vaildTime;
  AlreadyCount = data.alreadyCount;
}

void DailyTask::Save(DailyTaskData& data) const {
  data.id = Id;
  data.genre = Genre;
  data.hasCompeleted = HasCompeleted;
  data.hasGottenPrize = HasGottenPrize;
  data.vaildTime = VaildTime;
  data.alreadyCount = AlreadyCount;
}

std::string DailyTask::ToString() const {
  DailyTaskData data;
  Save(data);
  return data.ToString();
}

std::string DailyTaskData::ToString() const {
  return fmt::format("表Id:{} -- 任务类型:{} -- 是否完成:{} -- 是否领取奖励:{}\n任务有效期:{}", id, genre,
                     YesNo(hasCompeleted), YesNo(hasGottenPrize), DailyTaskManager::GetDateTimeStr(vaildTime));
}

DailyTaskHandler::DailyTaskHandler(std::string saveKey) : saveKey_(std::move(saveKey)) {
  Load();
}

DailyTaskHandler::DailyTaskHandler(std::string saveKey, const DailyTaskData& record) : saveKey_(std::move(saveKey)) {
  StoredTasks().Add(saveKey_, record);
  Load();
}

// The write comes first because `Save` needs both the task and the key. With those gone, a later
// `Save` or `AddTargetCount` does nothing.
void DailyTaskHandler::Dispose() {
  Save();
  data_.reset();
  saveKey_.clear();
}

// Completes the task once: later calls stop at the first check, so the sound and the dot are not
// repeated. The count is not capped: with 2 of 3 done, adding 2 leaves 4 and completes it.
void DailyTaskHandler::AddTargetCount(int addCount) {
  if (!data_ || data_->VaildTime < 0 || data_->HasCompeleted) return;
  const int before = data_->AlreadyCount;
  data_->AlreadyCount += addCount;
  Log::Info("{} 响应事件，AddCount：{} => {}", data_->Id, before, data_->AlreadyCount);
  if (data_->AlreadyCount < data_->Need()) return;
  data_->HasCompeleted = true;
  Log::Info("播放 任务完成时 音效：sound_ui_quest_finish");
  AudioManager::Instance().PlayAudio("sound_ui_quest_finish", AudioType::sound_ui_quest_finish, false, false, 1.0f);
  RedSpotManager::Instance().Get(RedSpotKey::DailyTask_GetGift).AddRedCount(1);
}

void DailyTaskHandler::Save() const {
  if (!data_ || saveKey_.empty()) return;
  data_->Save(StoredTasks()[saveKey_]);
}

void DailyTaskHandler::Load() {
  const DailyTaskData* record = StoredTasks().Find(saveKey_);
  if (!record) {
    Log::Error("不存在每日任务数据，saveKey：{}", saveKey_);
    return;
  }
  // A new task replaces the old one, so `Type`, which is not in the record, is back at `Day`.
  data_.emplace();
  data_->Load(*record);
}

void DailyTaskHandler::DebugForTest() const {
  Log::Warning("//--------------------  任务信息：--------------------//");
  if (data_) Log::Warning("{}", data_->ToString());
}

}  // namespace Zorvik

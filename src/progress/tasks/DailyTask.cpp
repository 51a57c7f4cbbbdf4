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
  return value ? "yes" : "no";
}

}  // namespace

TaskTarget DailyTask::TargetType() const {
  if (Id == kUnloadedId) Log::Warning("a task was read before its saved data");
  const TaskData* row = ConfigManager::Instance().taskDict.Find(Id);
  if (!row) return TaskTarget::None;
  const auto target = ParseEnum<TaskTarget>(row->target);
  if (!target) Log::Warning("task {} has a wrong target \"{}\"", Id, row->target);
  return target.value_or(TaskTarget::None);
}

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
  return fmt::format("task {} -- genre {} -- finished {} -- claimed {}\nvalid until {}", Id, Genre,
                     YesNo(HasCompeleted), YesNo(HasGottenPrize), DailyTaskManager::GetDateTimeStr(VaildTime));
}

DailyTaskHandler::DailyTaskHandler(std::string saveKey) : saveKey_(std::move(saveKey)) {
  Load();
}

DailyTaskHandler::DailyTaskHandler(std::string saveKey, const DailyTaskData& record) : saveKey_(std::move(saveKey)) {
  StoredTasks().Add(saveKey_, record);
  Load();
}

void DailyTaskHandler::Dispose() {
  Save();
  data_.reset();
  saveKey_.clear();
}

void DailyTaskHandler::AddTargetCount(int addCount) {
  if (!data_ || data_->VaildTime < 0 || data_->HasCompeleted) return;
  const int before = data_->AlreadyCount;
  data_->AlreadyCount += addCount;
  Log::Info("task {} counts {} => {}", data_->Id, before, data_->AlreadyCount);
  if (data_->AlreadyCount < data_->Need()) return;
  data_->HasCompeleted = true;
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
    Log::Error("there is no saved daily task under the key \"{}\"", saveKey_);
    return;
  }
  data_.emplace();
  data_->Load(*record);
}

}  // namespace Zorvik

#include "core/save/DataManager.h"

#include "core/save/CommonServerData.h"
#include "core/save/SaveOwners.h"
#include "core/timer/TimerManager.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"

namespace Zorvik {
namespace {

constexpr std::string_view kBookFolder = "allbook";

void LogFailureOf(const std::function<void()>& fileOperation) {
  try {
    fileOperation();
  } catch (const Error& error) {
    Log::Error("{}", error.what());
  }
}

}  // namespace

DataManager::DataManager() {
  Log::Info("persistentDataPath = {}", Files::DataFolder().string());
  Log::Info("AltDirectorySeparatorChar = /");
}

void DataManager::LoadData() {
  LogFailureOf([] { Files::CreateFolder(kBookFolder); });
  for (const ServerDataType type : EnumValues<ServerDataType>()) Load(EnumName(type), Record(type));
  isLoaded_ = true;
  SaveOwners::HandOver();
  InitData();
}

void DataManager::SaveDataByType(ServerDataType type, bool isDircSave) {
  if (!isLoaded_) return;
  if (!isDircSave) SaveOwners::CopyState(type);
  const std::string json = Record(type).Write();
  if (type == ServerDataType::book) SaveOwners::SaveBooks();
  files_.Write(EnumName(type), json);
}

void DataManager::SaveData() {
  if (!isLoaded_) return;
  SaveOwners::CopyAllState();
  for (const auto& [type, record] : dataDic_) files_.Write(EnumName(type), record->Write());
}

void DataManager::ClearData(bool isReset) {
  for (const ServerDataType type : EnumValues<ServerDataType>()) files_.Write(EnumName(type), "");
  for (const int bookId : SaveOwners::BookIds()) {
    if (CheckLocalFile(BookFileName(bookId))) WriteBookFile(bookId, "{}");
  }
  LogFailureOf(&Preferences::DeleteAll);
  if (isReset) Reset();
}

void DataManager::Reset() {
  LoadData();
  SaveOwners::Restart();
  CommonData().isHadLogin = true;
}

bool DataManager::CheckLocalFile(std::string_view fileName) {
  return Files::Exists(fileName);
}

void DataManager::SaveGlobalDataByKey(std::string_view key, std::string_view value) {
  LogFailureOf([&] { Preferences::Set(key, value); });
}

std::string DataManager::GetGlobalDataByKey(std::string_view key) {
  return Preferences::Get(key);
}

std::string DataManager::BookFileName(int bookId) {
  return fmt::format("{}/book_{}", kBookFolder, bookId);
}

SaveRecord& DataManager::Record(ServerDataType type) {
  auto& record = dataDic_[type];
  if (!record) record = SaveOwners::MakeRecord(type);
  return *record;
}

void DataManager::Load(const std::string& fileName, SaveRecord& record) {
  files_.Read(fileName, [&](std::string_view json) { record.Read(json, fileName); });
}

void DataManager::InitData() {
  CommonServerData& common = CommonData();
  common.lastLoginTimeTicks = TimerManager::GetCurrentTime();
  if (common.isHadLogin) return;
  common.isOpenMusic = true;
  common.isOpenSound = true;
  SaveOwners::SetUpFirstRun();
  common.isHadLogin = true;
  SaveDataByType(ServerDataType::common);
}

}  // namespace Zorvik

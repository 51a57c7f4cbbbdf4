#include "core/save/DataManager.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "core/ConstDefine.h"
#include "core/TextEnum.h"
#include "core/save/CommonServerData.h"
#include "core/save/SaveOwners.h"
#include "core/timer/TimerManager.h"
#include "core/util/GlobalFunction.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"

namespace Zorvik {
namespace {

constexpr std::string_view kBookFolder = "allbook";
constexpr std::string_view kBookPrefix = "book_";

std::string_view CannotSaveText(const Error& failure) {
  switch (Files::CauseOf(failure)) {
    case Files::Cause::NoRoom: return TextEnum::Tips_CannotSave_Text;
    case Files::Cause::NotAllowed: return TextEnum::Tips_CannotSaveLocked_Text;
    case Files::Cause::FolderInTheWay: return TextEnum::Tips_CannotSaveFolder_Text;
    case Files::Cause::Other: break;
  }
  return TextEnum::Tips_CannotSaveDisk_Text;
}

/// Each type's file and each book's that is there: a start stops where one of them cannot be read.
std::vector<Files::Path> SaveNames(const Files::Path& folder) {
  std::vector<Files::Path> names;
  for (const ServerDataType type : EnumValues<ServerDataType>()) names.emplace_back(EnumName(type));
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder / kBookFolder, error)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(kBookPrefix) && name.find('.') == std::string::npos)
      names.push_back(Files::Path(kBookFolder) / name);
  }
  return names;
}

const Files::ExpectedFiles kSaveNames(&SaveNames);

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
  Bus::Subscribe(*this, ConstDefine::Event_ClockSetBack, [this](const ClockSet& set) {
    if (isLoaded_) SaveOwners::ShiftMoments(set);
  });
  // The saves wait and are tried again; the player hears of it once, until one lands.
  Files::OnWritesStalled([](const Error& failure) { GlobalFunction::ShowTip(CannotSaveText(failure)); });
}

DataManager::~DataManager() {
  Files::OnWritesStalled({});
}

void DataManager::LoadData() {
  LogFailureOf([] { Files::CreateFolder(kBookFolder); });
  LogFailureOf([] { Files::CreateFolder(fmt::format("{}/{}", SaveFiles::kCopyFolder, kBookFolder)); });
  for (const ServerDataType type : EnumValues<ServerDataType>()) {
    states_[type] = files_.Read(EnumName(type), Record(type));
  }
  // Only a clear of the data empties the copies, so a copy that holds a record is the player's whatever the other
  // files say: every file gone is taken from it before any is judged.
  for (const ServerDataType type : EnumValues<ServerDataType>()) {
    const std::string name(EnumName(type));
    if (files_.WasMissing(name)) states_[type] = files_.Restore(name, Record(type));
  }
  for (const ServerDataType type : EnumValues<ServerDataType>()) ReportLoss(std::string(EnumName(type)), type);
  isLoaded_ = true;
  SaveOwners::HandOver();
  InitData();
}

void DataManager::SaveDataByType(ServerDataType type, bool isDircSave) {
  if (!isLoaded_) return;
  if (firstWrite_ && type != *firstWrite_) {
    const std::pair write{type, isDircSave};
    if (std::ranges::find(waitingWrites_, write) == waitingWrites_.end()) waitingWrites_.push_back(write);
    return;
  }
  if (!isDircSave) SaveOwners::CopyState(type);
  if (type == ServerDataType::common) StampLatestMoment();
  const std::string json = Record(type).Write();
  if (type == ServerDataType::book) SaveOwners::SaveBooks();
  files_.Write(EnumName(type), json);
}

DataManager::WritesAfter::WritesAfter(ServerDataType first) : isHolding_(!Instance().firstWrite_) {
  if (isHolding_) Instance().firstWrite_ = first;
}

DataManager::WritesAfter::~WritesAfter() {
  if (!isHolding_) return;
  DataManager& data = Instance();
  data.firstWrite_.reset();
  for (const auto& [type, isDircSave] : std::exchange(data.waitingWrites_, {})) data.SaveDataByType(type, isDircSave);
}

void DataManager::SaveData() {
  if (!isLoaded_) return;
  SaveOwners::CopyAllState();
  StampLatestMoment();
  for (const auto& [type, record] : dataDic_) files_.Write(EnumName(type), record->Write());
}

void DataManager::ClearData(bool isReset) {
  for (const ServerDataType type : EnumValues<ServerDataType>()) {
    files_.Write(EnumName(type), "");
    LogFailureOf([&] { SaveFiles::ForgetCopy(EnumName(type)); });
  }
  for (const int bookId : SaveOwners::BookIds()) {
    if (CheckLocalFile(BookFileName(bookId))) WriteBookFile(bookId, "{}");
    LogFailureOf([&] { SaveFiles::ForgetCopy(BookFileName(bookId)); });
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
  return fmt::format("{}/{}{}", kBookFolder, kBookPrefix, bookId);
}

SaveRecord& DataManager::Record(ServerDataType type) {
  auto& record = dataDic_[type];
  if (!record) record = SaveOwners::MakeRecord(type);
  return *record;
}

void DataManager::StampLatestMoment() {
  CommonServerData& common = CommonData();
  const ClockLook latest = TimerManager::Instance().LatestLook();
  common.latestTimeTicks = latest.wall;
  common.latestElapsedTicks = latest.elapsed;
  common.latestBootId = latest.boot;
}

void DataManager::InitData() {
  CommonServerData& common = CommonData();
  // A clock set back while the game was closed is found here, before any owner counts from its saved moments. A save
  // that keeps no latest moment has the start of the launch before.
  if (common.latestTimeTicks != 0) {
    TimerManager::Instance().WatchClockFrom(
        {.wall = common.latestTimeTicks, .elapsed = common.latestElapsedTicks, .boot = common.latestBootId});
  } else {
    TimerManager::Instance().WatchClockFrom(common.lastLoginTimeTicks);
  }
  SaveOwners::JudgeMoments();
  common.lastLoginTimeTicks = TimerManager::GetCurrentTime();
  const bool hasPlayed = HasPlayed();
  // A damaged record may have forgotten that the first start is over; starting it again would take the player back to
  // the first page of the first book.
  const bool forgotFirstStart =
      states_.at(ServerDataType::common) == SaveFileState::Damaged && hasPlayed && !common.isFirstLogin;
  if (common.isHadLogin && !forgotFirstStart) return;
  if (forgotFirstStart) common.isFirstLogin = true;
  if (!common.isHadLogin) {
    common.isOpenMusic = true;
    common.isOpenSound = true;
    // Only a player with nothing saved is new. A first run cut short gets what it had not saved yet, and never more.
    SaveOwners::SetUpFirstRun({
        .book = !hasPlayed && IsNew(ServerDataType::story),
        .items = !hasPlayed && IsNew(ServerDataType::item),
        .lives = !hasPlayed && IsNew(ServerDataType::heart),
    });
    common.isHadLogin = true;
  }
  SaveDataByType(ServerDataType::common);
}

void DataManager::ReportLoss(const std::string& name, std::optional<ServerDataType> file) const {
  // Nothing is lost to a player who has not played yet.
  if (files_.WasMissing(name) && HoldsProgressBesides(file)) files_.ReportLoss(name);
}

bool DataManager::HoldsProgressBesides(std::optional<ServerDataType> file) const {
  return std::ranges::any_of(
      states_, [&](const auto& entry) { return entry.first != file && entry.second != SaveFileState::New; });
}

bool DataManager::HasPlayed() const {
  constexpr ServerDataType kFirstRunRecords[] = {ServerDataType::story, ServerDataType::game, ServerDataType::common,
                                                 ServerDataType::item, ServerDataType::heart};
  return std::ranges::any_of(states_, [&](const auto& entry) {
    return std::ranges::find(kFirstRunRecords, entry.first) == std::end(kFirstRunRecords) &&
           entry.second != SaveFileState::New;
  });
}

}  // namespace Zorvik

/*
 * Keeps the player's progress through the levels and the one-time gifts for unlocked boosters.
 * LoadServerData fills the fields from the stored record and SaveServerData copies them back,
 * while setters that change lasting progress ask for a save at once. The number of level files
 * caps which level can be prepared or offered, and the gifts depend on the level reached and on a
 * stored mark for each item.
 */
#include <algorithm>
#include <array>

#include "core/config/ConfigManager.h"
#include "core/save/DataManager.h"
#include "core/save/SavedCount.h"
#include "economy/items/ItemManager.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "level/EliminateManager.h"
#include "match3/board/file/ConfigReader.h"
#include "progress/achievements/AchievementManager.h"
#include "progress/recorders/RecorderManager.h"

namespace Zorvik {
namespace {

struct UnlockLevel {
  Item item;
  int level;
};

/// In the order in which gifts are tested, and in which a fresh record lists them.
constexpr std::array kUnlockLevels = {UnlockLevel{Item::LineBooster, 15}, UnlockLevel{Item::BombBooster, 20},
                                      UnlockLevel{Item::SameBooster, 25}, UnlockLevel{Item::Hammer, 7},
                                      UnlockLevel{Item::Cross, 30},       UnlockLevel{Item::Glove, 35}};

constexpr int kUnlockGiftCount = 2;
constexpr int kBeatAPuzzleWithAttempts = 11032;
constexpr int kBeatPuzzlesWithoutAFail = 11035;

const UnlockLevel* FindUnlock(Item item) {
  const auto found = std::ranges::find(kUnlockLevels, item, &UnlockLevel::item);
  return found == kUnlockLevels.end() ? nullptr : &*found;
}

bool IsInLevelBooster(Item item) {
  return item == Item::Hammer || item == Item::Cross || item == Item::Glove;
}

bool HasLevelFile(int level) {
  return Resources::Find(Match3Core::ConfigReader::LevelPath(level)).has_value();
}

/// Counts the levels before the first gap: a level after a gap can never be reached.
int CountLevelFiles() {
  // The count is at least 1 even if no file is found. LevelCap can therefore use 0 to mean that
  // nothing has been counted yet.
  int last = 0;
  while (last < EliminateManager::MAX_LEVEL && HasLevelFile(last + 1)) ++last;
  return std::max(1, last);
}

}  // namespace

int EliminateManager::LevelCap() const {
  // Counting looks up the files one by one, so it is done on first use and the result is kept.
  // Files added later in the same run are not noticed.
  if (levelCap_ == 0) levelCap_ = CountLevelFiles();
  return levelCap_;
}

void EliminateManager::SetPrepare2Level(int level) {
  prepare2Level_ = std::min(level, LevelCap());
}

void EliminateManager::SetLastLevel(int level) {
  // An unchanged level returns here and causes no save.
  if (level == lastLevel_) return;
  lastLevel_ = level;
  // The highest level only rises: replaying level 5 after reaching 20 sets lastLevel_ to 5 and
  // leaves maxLevel_ at 20.
  if (level > maxLevel_) maxLevel_ = std::min(level, MAX_LEVEL);
  SaveDataImmediate();
}

int EliminateManager::GetHallShowLevel() const {
  // A stored highest level above the files keeps its own, so that files added later carry on from it.
  return std::min(maxLevel_ + 1, LevelCap());
}

void EliminateManager::SetHadShowAddStepGuide(bool had) {
  // The exchange stores the new value and yields the old one, so a save happens only on a real
  // change.
  if (std::exchange(hadShowAddStepGuide_, had) != had) SaveDataImmediate();
}

void EliminateManager::ShowWelcomeWndHandle() {
  hadGoToEliminate_ = true;
  SaveDataImmediate();
}

void EliminateManager::SetLevelState(bool state) {
  RecorderManager& recorders = RecorderManager::Instance();
  if (state) {
    // Read before the resets below, which would lose the failures. The winning try counts too:
    // three failures and a win make four attempts.
    const int attempts = recorders.GetCount(RecorderType::Fail_count_continuous) + 1;
    const int counted = AchievementManager::Instance().GetNum(kBeatAPuzzleWithAttempts);
    // Adding only the difference makes the achievement hold the largest number of attempts so far.
    // With 2 counted and 4 attempts it gains 2; with 6 counted it stays.
    if (counted < attempts) AchievementManager::Instance().AddNum(kBeatAPuzzleWithAttempts, attempts - counted);
    recorders.ResetRecorder(RecorderType::Fail_count_continuous);
    recorders.ResetRecorder(RecorderType::Fail_no_use_tools_continuous);
  } else {
    recorders.ResetRecorder(RecorderType::Success_count_continuous);
  }
  // Comes after the branches, so a loss hands over the streak that was just reset. A win does not
  // raise the streak here; the recorder must already include it.
  AchievementManager::Instance().SetNum(kBeatPuzzlesWithoutAFail,
                                        recorders.GetCount(RecorderType::Success_count_continuous));
  lastLevelState_ = state;
}

EliminateLevelType EliminateManager::GetLevelType(int level) const {
  EliminateLevelData data;
  // A level without a config row counts as normal.
  if (!ConfigManager::Instance().TryGetEliminateLevelData(level, data)) return EliminateLevelType::Normal;
  return static_cast<EliminateLevelType>(data.type);
}

void EliminateManager::Try2AddPropUnlockPresent() {
  for (const UnlockLevel& unlock : kUnlockLevels) AddPropUnlockPresent(unlock.item);
}

void EliminateManager::AddPropUnlockPresent(Item item) {
  if (!HasPropUnlockPresent(item)) return;
  ItemManager::Instance().AddItemCount(item, kUnlockGiftCount, ItemChangeReason::PropUnlockPresent);
  // The mark is what stops the same gift from being given at the next game start.
  SavePropUnlockPresent(item);
}

bool EliminateManager::HasPropUnlockPresent(Item item) const {
  // FindUnlock comes first, so an item without an unlock level is turned down quietly instead of
  // logging the error in CheckUnlockCondition.
  return FindUnlock(item) && CheckUnlockCondition(item) && !AlreadyGivenPropUnlockPresent(item);
}

bool EliminateManager::CheckUnlockCondition(Item item) const {
  const UnlockLevel* unlock = FindUnlock(item);
  if (!unlock) {
    Log::Error("CheckUnlockCondition error! 检测解锁条件是否满足 出错，尚未定义的道具类型：{}", item);
    return false;
  }
  // The boosters of the start window count the level about to be played, those of the board the level offered.
  const int reached = IsInLevelBooster(item) ? prepare2Level_ : lastLevel_ + 1;
  // With lastLevel_ at 20 and level 5 prepared, BombBooster passes, as 21 reaches 20, but Hammer
  // fails, as 5 is below 7.
  return reached >= unlock->level;
}

bool EliminateManager::AlreadyGivenPropUnlockPresent(Item item) const {
  return propUnlockPresent_.ValueOr(EnumName(item), false);
}

void EliminateManager::SavePropUnlockPresent(Item item) {
  // The item's name is the key in the saved record. Renaming an enumerator would make its old mark
  // unfindable and give the gift again.
  propUnlockPresent_[EnumName(item)] = true;
  SaveDataImmediate();
}

void EliminateManager::LoadServerData() {
  const EliminateServerData& saved = DataManager::Instance().GetData<EliminateServerData>();
  // Out of range, the next level's number would overflow.
  const std::string file(EnumName(EliminateServerData::kType));
  lastLevel_ = SavedCount(fmt::format("{}.lastLevel", file), saved.lastLevel, 0, MAX_LEVEL);
  maxLevel_ = SavedCount(fmt::format("{}.maxLevel", file), saved.maxLevel, 0, MAX_LEVEL);
  // Needs lastLevel_ from above. The prepared level is not stored but worked out anew at each
  // load.
  SetPrepare2Level(lastLevel_ + 1);
  lastLevelState_ = saved.LastLevelState;
  hadGoToEliminate_ = saved.HadGoToEliminate;
  propUnlockPresent_ = saved.PropUnlockPresent;
  HadShowUIStart = saved.HadShowUIStart;
  hadShowAddStepGuide_ = saved.HadShowAddStepGuide;
  // A record without marks starts with each item listed as not yet given.
  if (propUnlockPresent_.empty()) {
    for (const UnlockLevel& unlock : kUnlockLevels) propUnlockPresent_.Add(EnumName(unlock.item), false);
  }
}

void EliminateManager::SaveServerData() {
  // Writes through a reference into the data manager's own record. A new saved field needs a line
  // both here and in LoadServerData, or it will not survive a restart.
  EliminateServerData& record = DataManager::Instance().GetData<EliminateServerData>();
  record.lastLevel = lastLevel_;
  record.maxLevel = maxLevel_;
  record.LastLevelState = lastLevelState_;
  record.HadGoToEliminate = hadGoToEliminate_;
  record.PropUnlockPresent = propUnlockPresent_;
  record.HadShowUIStart = HadShowUIStart;
  record.HadShowAddStepGuide = hadShowAddStepGuide_;
}

void EliminateManager::SaveDataImmediate() {
  Log::Info("Save eliminate done.");
  DataManager::Instance().SaveDataByType(ServerDataType::eliminate, false);
}

}  // namespace Zorvik

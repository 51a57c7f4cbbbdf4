/*
 * Connects the save records with the managers that own the state in them. MakeRecord builds an
 * empty record for a type, HandOver lets managers read what was loaded, and CopyState and
 * CopyAllState make them write their state back. The other calls act on several managers together:
 * checking and shifting their stored moments, setting up a first run, and starting again after the
 * records were cleared. Nothing is kept here between calls, so the order of managers inside each
 * function is the order in which the work happens.
 */
#include "core/save/SaveOwners.h"

#include <algorithm>

#include "bridge/attribution/AdjustDotManager.h"
#include "bridge/tracking/DataTrackManager.h"
#include "characters/RoleManager.h"
#include "characters/wardrobe/GarderobeManager.h"
#include "core/GlobalDefine.h"
#include "core/app/GameDriver.h"
#include "core/save/CommonServerData.h"
#include "core/save/DataManager.h"
#include "core/timer/TimerManager.h"
#include "economy/gifts/LevelGiftManager.h"
#include "economy/items/ItemManager.h"
#include "economy/lives/HeartManager.h"
#include "economy/pay/PayManager.h"
#include "economy/promotions/PromotionManager.h"
#include "economy/shop/ShopManager.h"
#include "economy/sign/SignManager.h"
#include "engine/base/Error.h"
#include "level/EliminateManager.h"
#include "progress/achievements/AchievementManager.h"
#include "progress/recorders/RecorderManager.h"
#include "progress/tasks/DailyTaskManager.h"
#include "story/model/StoryManager.h"

namespace Zorvik::SaveOwners {
namespace {

template <class... Records>
std::unique_ptr<SaveRecord> MakeOneOf(ServerDataType type) {
  // The fold over || stops at the first class whose kType matches, since the new pointer converts
  // to true. If no class matches, the pointer stays null and the throw below names the type.
  std::unique_ptr<SaveRecord> record;
  ((Records::kType == type && (record = std::make_unique<SaveRecordOf<Records>>())) || ...);
  if (!record) throw Error("there is no save record of type {}", type);
  return record;
}

// The comma fold calls the managers from left to right, so the order of the template arguments is
// the order of loading. SaveEach and ShiftEach work the same way.
template <class... Managers>
void LoadEach() {
  (Managers::Instance().LoadServerData(), ...);
}

template <class... Managers>
void SaveEach() {
  (Managers::Instance().SaveServerData(), ...);
}

template <class... Managers>
void ShiftEach(const ClockSet& set) {
  (Managers::Instance().ShiftMoments(set), ...);
}

}  // namespace

std::unique_ptr<SaveRecord> MakeRecord(ServerDataType type) {
  // A new record class must join this list, or asking for its type throws.
  return MakeOneOf<StoryServerData, GameServerData, CommonServerData, TaskServerData, PayNodeServerData,
                   AllItemServerData, AllBookServerData, AllRoleServerData, SignServerData, AdjustDotServerData,
                   EliminateServerData, RecorderServerData, HeartServerData, DataTrackServerData, PromotionServerData,
                   LevelGiftServerData, AchievementServerData>(type);
}

// Reaches the one manager behind a type, so a single record can be refreshed without running
// CopyAllState. Each case returns the void result of its call, which is why no case needs a break.
void CopyState(ServerDataType type) {
  switch (type) {
    // No manager is asked to copy anything for these two. ShiftMoments, for one, edits the common
    // record in place.
    case ServerDataType::game:
    case ServerDataType::common: return;
    case ServerDataType::story:
    // Books and story progress share an owner, so either type makes the StoryManager write its
    // state.
    case ServerDataType::book: return SaveEach<StoryManager>();
    case ServerDataType::task: return SaveEach<DailyTaskManager>();
    case ServerDataType::pay: return SaveEach<PayManager>();
    case ServerDataType::item: return SaveEach<ItemManager>();
    case ServerDataType::role: return SaveEach<RoleManager>();
    case ServerDataType::sign: return SaveEach<SignManager>();
    case ServerDataType::adjustDot: return SaveEach<AdjustDotManager>();
    case ServerDataType::eliminate: return SaveEach<EliminateManager>();
    case ServerDataType::recorder: return SaveEach<RecorderManager>();
    case ServerDataType::heart: return SaveEach<HeartManager>();
    case ServerDataType::dataTrack: return SaveEach<DataTrackManager>();
    case ServerDataType::promotoion: return PromotionManager::Instance().UpdateServerData();
    case ServerDataType::levelGift: return SaveEach<LevelGiftManager>();
    case ServerDataType::achievement: return SaveEach<AchievementManager>();
  }
}

// Includes the ShopManager, which none of CopyState's cases reaches because no type there stands
// for it.
void CopyAllState() {
  SaveEach<RoleManager, StoryManager, ItemManager, ShopManager, SignManager, PayManager, AdjustDotManager,
           DailyTaskManager, EliminateManager, RecorderManager, HeartManager, AchievementManager>();
}

// Expects the records to be loaded already. The role, story, recorder and achievement managers get
// no call from here.
void HandOver() {
  LoadEach<ItemManager, ShopManager, SignManager, HeartManager, EliminateManager, PayManager, DailyTaskManager,
           AdjustDotManager, DataTrackManager, GarderobeManager>();
  PromotionManager::Instance().LoadServer();
  LevelGiftManager::Instance().LoadServer();
}

void JudgeMoments() {
  SignManager::Instance().StartDay();
  HeartManager::Instance().UpdateHeartState();
  AdjustDotManager::Instance().CountLoginDay();
}

void ShiftMoments(const ClockSet& set) {
  CommonServerData& common = CommonData();
  // Both count calendar days: the day of the launch, and the days since the last purchase that keep videos away.
  MoveBack(common.lastLoginTimeTicks, set.days);
  MoveBack(common.lastPayTime, set.days);
  // The latest moment, as the clock now shows it, is written first: a kill in the middle leaves waits unmoved, never
  // moved twice.
  SaveCommonData();
  // The managers take the whole set, while the two common fields above need just its days.
  ShiftEach<HeartManager, PromotionManager, PromotionPopManager, SignManager, DailyTaskManager, RecorderManager,
            AdjustDotManager>(set);
}

// The flags are independent, so one part can be set up while the others keep what they have. The
// book goes straight into the story record and is saved at once; items and lives are left to their
// managers.
void SetUpFirstRun(const FirstRun& parts) {
  if (parts.book) {
    DataManager::Instance().GetData<StoryServerData>().currentBookId = GlobalDefine::kFirstBookId;
    DataManager::Instance().SaveDataByType(ServerDataType::story, true);
  }
  if (parts.items) ItemManager::Instance().FirstLoginHandle();
  if (parts.lives) HeartManager::Instance().FirstLoginHandle();
}

void Restart() {
  StoryManager::Instance().Dispose();
  StoryManager::Instance().Init();
  ItemManager::Instance().Init();
  // Follows the item manager's Init, so the debug items are added to the fresh state and not to
  // the old one.
  if (GameDriver::Instance().DebugMode) ItemManager::Instance().GrantDebugStartItems();
  RecorderManager::Instance().Dispose();
  DailyTaskManager::Instance().Dispose();
  EliminateManager::Instance().Dispose();
  HeartManager::Instance().Reset();
  GarderobeManager::Instance().Dispose();
  // The cleared pay ledger owns nothing: the looks owned from the start are marked again, as at a launch.
  GarderobeManager::Instance().Init();
  // The achievements have no load hook, so their goodbye would save the state from before the clearing.
  AchievementManager::Instance().LoadServerData();
  AchievementManager::Instance().Dispose();
  // Started again on the cleared records, as at a launch: disposed, they would hear no level, task or win.
  RecorderManager::Instance().Init();
  // All four managers restarted here were disposed further up, so none of them starts while
  // another still holds its old state.
  EliminateManager::Instance().Init();
  DailyTaskManager::Instance().Init();
  AchievementManager::Instance().Init();
}

std::vector<int> BookIds() {
  return StoryManager::Instance().BookIds();
}

void SaveBooks() {
  StoryManager::Instance().SaveBookFiles();
}

}  // namespace Zorvik::SaveOwners

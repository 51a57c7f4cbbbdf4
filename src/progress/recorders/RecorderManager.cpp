/*
 * Owns the recorders, feeds them from game events and moves their counts between memory, the save
 * record and the file. Init builds and loads the registry before it subscribes, so an event finds
 * its recorder in place. Changes go through Record or SetRecord, and the reaction they trigger can
 * come back in here for other types. ResetRecorder runs no reaction, which lets level counts
 * return to 0 while the totals fed from them stay. SaveRecorder and SaveServerData copy counts
 * into the save record; SaveDataImmediate asks for the file write.
 */
#include "progress/recorders/RecorderManager.h"

#include <array>

#include "core/ConstDefine.h"
#include "core/save/DataManager.h"
#include "core/timer/TimerManager.h"
#include "economy/items/Item.h"
#include "engine/base/Log.h"
#include "match3/board/Managers.h"
#include "match3/cells/CellType.h"
#include "match3/cells/ColorType.h"
#include "match3/rules/goals/GoalMessage.h"
#include "match3/rules/turn/StepManager.h"
#include "progress/achievements/AchievementManager.h"
#include "progress/recorders/RecorderReactions.h"
#include "progress/tasks/DailyTaskManager.h"

namespace Zorvik {
namespace {

using R = RecorderType;

// Zeroed at every level start, in this order. `Match_normal_total` counts one level in spite of its name.
constexpr std::array kLevelRecorders{R::Use_magics,
                                     R::Use_magic_brush,
                                     R::Use_magic_hammer,
                                     R::Use_magic_hand,
                                     R::Add_moves,
                                     R::Collect_0,
                                     R::Collect_1,
                                     R::Collect_2,
                                     R::Collect_3,
                                     R::Collect_4,
                                     R::Collect_5,
                                     R::Collect_moves,
                                     R::Use_add_5_step,
                                     R::Make_tools,
                                     R::No_make_tools_step_continuous,
                                     R::Match_normal_total,
                                     R::Match_normal,
                                     R::Activate_tools,
                                     R::Eliminate_except_tools};

constexpr std::array kBoosterRecorders{R::Use_boosters, R::Use_booster_bomb, R::Use_booster_line, R::Use_booster_same};

// CellBeCollect uses the numeric colour as the position, so the order matters: colour 2 picks
// Collect_2.
constexpr std::array kCollectRecorders{R::Collect_0, R::Collect_1, R::Collect_2,
                                       R::Collect_3, R::Collect_4, R::Collect_5};

RecorderResetType ResetTypeOf(RecorderType type) {
  return type == R::Open_TicketTipView_times_today ? RecorderResetType::EveryDay : RecorderResetType::None;
}

std::string KeyOf(RecorderType type) {
  // The number and not the name goes into the save, so renumbering RecorderType would attach saved
  // counts to other actions.
  return std::to_string(ToInt(type));
}

auto& SavedCounts() {
  auto& saved = DataManager::Instance().GetData<RecorderServerData>().RecorderData;
  // SaveRecorder stores nothing while this dictionary is absent. Loading in InitRecorders passes
  // through here and so creates it before the first copy back.
  if (!saved) saved.emplace();
  return *saved;
}

}  // namespace

void RecorderManager::Init() {
  InitRecorders();
  RegisterEvent();
}

void RecorderManager::InitRecorders() {
  recordDict_.clear();
  for (const RecorderType type : EnumValues<RecorderType>()) {
    if (type == R::None) continue;
    recordDict_.Add(type, Recorder(type, ResetTypeOf(type), RecorderReactions::Of(type)));
  }
  for (auto& [type, recorder] : recordDict_) recorder.Load(SavedCounts().Find(KeyOf(type)));
  for (auto& [type, recorder] : recordDict_) {
    // Zeroed after loading, so that a count left in the save by a session that ended without
    // OnApplicationQuit does not carry over.
    if (recorder.ResetType() == RecorderResetType::OnAppQuit) recorder.ResetCount();
  }
  SaveServerData();
}

void RecorderManager::Dispose() {
  for (auto& [type, recorder] : recordDict_) recorder.Dispose();
  recordDict_.clear();
  UnregisterEvent();
}

bool RecorderManager::Record(RecorderType type, int addCount, bool saveImmediate) {
  Recorder* recorder = GetRecorder(type);
  if (!recorder) return false;
  recorder->Add(addCount);
  if (saveImmediate) {
    // Copies this type alone; counts that its reaction changed in other recorders are not copied
    // by this line.
    SaveRecorder(type);
    SaveDataImmediate();
  }
  return true;
}

bool RecorderManager::SetRecord(RecorderType type, int setCount, bool saveImmediate) {
  Recorder* recorder = GetRecorder(type);
  if (!recorder) return false;
  // The reaction receives the old and the new value. Setting 4 to 7 makes a reaction that feeds a
  // difference pass on 3, and setting a lower value makes it pass on a negative amount.
  recorder->SetCount(setCount);
  if (saveImmediate) {
    SaveRecorder(type);
    SaveDataImmediate();
  }
  return true;
}

bool RecorderManager::ResetRecorder(RecorderType type) {
  Recorder* recorder = GetRecorder(type);
  if (recorder) recorder->ResetCount();
  return recorder != nullptr;
}

int RecorderManager::GetCount(RecorderType type) {
  if (Recorder* recorder = GetRecorder(type)) return recorder->Count();
  Log::Warning("获取 {} 计数器数据出错，尚未初始化！", type);
  // A caller can't tell this 0 from a real count of 0; GetRecorder shows whether the type has a
  // recorder.
  return 0;
}

bool RecorderManager::SaveRecorder(RecorderType type) {
  const Recorder* recorder = GetRecorder(type);
  if (!recorder) return false;
  auto& saved = DataManager::Instance().GetData<RecorderServerData>().RecorderData;
  // Data gives the stored count without the daily reset, together with its own time, so an old
  // daily count is still recognised as old when it is loaded again.
  if (saved) (*saved)[KeyOf(type)] = recorder->Data();
  return true;
}

bool RecorderManager::LoadRecorder(RecorderType type) {
  Recorder* recorder = GetRecorder(type);
  if (!recorder) return false;
  recorder->Load(SavedCounts().Find(KeyOf(type)));
  return true;
}

void RecorderManager::SaveServerData() {
  for (const auto& [type, recorder] : recordDict_) SaveRecorder(type);
}

void RecorderManager::SaveDataImmediate() {
  Log::Info("Save recorder done.");
  DataManager::Instance().SaveDataByType(ServerDataType::recorder, false);
}

void RecorderManager::ShiftMoments(const ClockSet& set) {
  // The saved ones too: before the start has loaded the recorders, they are all there is.
  for (auto& [key, saved] : SavedCounts()) MoveBack(saved.LastRecordTime, set.days);
  // The live recorders need the same shift, because SaveServerData copies them over the saved
  // entries and would otherwise bring the unshifted times back.
  for (auto& [type, recorder] : recordDict_) recorder.ShiftMoments(set);
  SaveServerData();
  SaveDataImmediate();
}

void RecorderManager::OnGameStart() {
  // A second live subscription would count each collected cell twice, so a new one is made only
  // when the earlier one is no longer active.
  if (!collectCellTypeEvent_.IsActive()) {
    collectCellTypeEvent_ = Bus::Subscribe(Managers::Level(), ConstDefine::Event_CellBeCollect,
                                           [this](const Match3Core::GoalMessage& msg) { CellBeCollect(msg); });
  }
  ResetRecorderEveryLevel();
}

void RecorderManager::ResetRecorderEveryLevel() {
  for (const RecorderType type : kLevelRecorders) ResetRecorder(type);
}

void RecorderManager::RecordBoosterProps(const std::vector<Item>& boosterPropIdLst) {
  // Zeroed even for an empty list, so the counts of an earlier selection don't linger. With two
  // BombBooster and one LineBooster, Use_booster_bomb ends at 2 and Use_booster_line at 1, and
  // their reactions raise Use_boosters to 3.
  for (const RecorderType type : kBoosterRecorders) ResetRecorder(type);
  if (boosterPropIdLst.empty()) return;
  for (const Item item : boosterPropIdLst) {
    switch (item) {
      case Item::SameBooster: Record(R::Use_booster_same, 1, false); break;
      case Item::BombBooster: Record(R::Use_booster_bomb, 1, false); break;
      case Item::LineBooster: Record(R::Use_booster_line, 1, false); break;
      default: Log::Error("RecordBoosterProps error! 尚未处理的预选道具 item : {}", ToInt(item));
    }
  }
  SaveDataImmediate();
}

void RecorderManager::LevelVictoryHandle(int) {
  // Collect_moves is zeroed at level start, so adding the steps left gives this level's number;
  // its reaction passes that on to the total and the task. Without a step manager the count stays
  // as it is.
  if (Managers::stepManager) Record(R::Collect_moves, Managers::stepManager->LeftSteps(), false);
  Record(R::Success_count_continuous, 1, false);
  Record(R::Success_count_total, 1, false);
  LevelEndHandle(true);
}

void RecorderManager::LevelFailOrQuitHandle() {
  Record(R::Fail_count_continuous, 1, false);
  Record(R::Fail_count_total, 1, false);
  LevelEndHandle(false);
}

void RecorderManager::LevelEndHandle(bool success) {
  // After a data reset the registry is empty; there is nothing to count until the next start.
  Recorder* magics = GetRecorder(R::Use_magics);
  if (!magics) return;
  // The streak grows only on a loss without magics. After two such losses it is 2; a third makes
  // it 3, while a win or a loss with one hammer used takes it back to 0.
  if (magics->Count() != 0 || success) {
    ResetRecorder(R::Fail_no_use_tools_continuous);
  } else {
    Record(R::Fail_no_use_tools_continuous, 1, false);
  }
  // The level start zeroes Use_magic_hammer, so this count covers the level that just ended. It is
  // handed over once here, after a win as well as after a loss.
  AchievementManager::Instance().AddNum(AchievementTarget::Use_hammers_in_a_puzzle, GetCount(R::Use_magic_hammer));
  SaveDataImmediate();
}

void RecorderManager::CellBeCollect(const Match3Core::GoalMessage& msg) {
  if (msg.cellType != Match3Core::CellType::normal) return;
  const int colour = ToInt(msg.color);
  if (colour < 0 || colour >= static_cast<int>(kCollectRecorders.size())) return;
  Record(kCollectRecorders[static_cast<std::size_t>(colour)], 1, false);
  // This colour is counted but gets no task animation. For the others the task is found by offset,
  // colour 2 giving CollectColor0 + 2, so the CollectColor targets must stay consecutive and in
  // colour order.
  if (colour == ToInt(Match3Core::ColorType::color5)) return;
  DailyTaskManager::Instance().DoCollectAnim(static_cast<TaskTarget>(ToInt(TaskTarget::CollectColor0) + colour),
                                             msg.position);
}

void RecorderManager::OnApplicationQuit() {
  for (auto& [type, recorder] : recordDict_) {
    // Reset before the copy below, so that the save record receives 0 for these types.
    if (recorder.ResetType() == RecorderResetType::OnAppQuit) recorder.ResetCount();
  }
  SaveServerData();
  if (!recordDict_.empty()) SaveDataImmediate();
}

void RecorderManager::RegisterEvent() {
  // Init may run again without a Dispose; subscribing twice would count every ad, gem and ticket
  // event double.
  if (hasFeeds_) return;
  hasFeeds_ = true;
  for (const auto topic : {ConstDefine::Event_LevelFail, ConstDefine::Event_LevelQuit}) {
    Bus::Subscribe(feeds_, topic, [this] { LevelFailOrQuitHandle(); });
  }
  Bus::Subscribe(feeds_, ConstDefine::Event_SDK_AdReward, [this] { Record(R::Watch_ads_total, 1, true); });
  Bus::Subscribe(feeds_, ConstDefine::Event_Use_Diamond, [this](int spent) { Record(R::Use_gems_total, spent, true); });
  Bus::Subscribe(feeds_, ConstDefine::Event_Use_Ticket,
                 [this](int spent) { Record(R::Use_tickets_total, spent, true); });
  Bus::Subscribe(feeds_, ConstDefine::Event_Earn_Ticket, [this](int earned) { Record(R::Earn_tickets, earned, true); });
}

void RecorderManager::UnregisterEvent() {
  feeds_.Reset();
  // Without clearing the flag, RegisterEvent would return early at the next Init and the feeds
  // would stay silent.
  hasFeeds_ = false;
}

}  // namespace Zorvik

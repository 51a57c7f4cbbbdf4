/*
 * Carries the daily tasks from the opening of the module through each day's draw to the pay-out of
 * rewards left unclaimed at its end. The state is copied from the save record into members and
 * back, while each task's handler keeps its own entry. Once started, a timer checks each second
 * whether the day is over. If completed tasks are still unclaimed, `mCanRefreshTask_` holds the
 * new draw back until their reward window has closed. Coming back to the hall saves, or opens the
 * module when the level allows, and then shows task progress before achievements.
 */
#include "progress/tasks/DailyTaskManager.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "core/ConstDefine.h"
#include "core/config/ConfigManager.h"
#include "core/save/DataManager.h"
#include "core/timer/TimerManager.h"
#include "core/util/GlobalFunction.h"
#include "economy/dots/RedSpotManager.h"
#include "economy/items/ItemChangeReason.h"
#include "economy/items/ItemManager.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Random.h"
#include "level/EliminateManager.h"
#include "progress/achievements/AchievementManager.h"
#include "progress/tasks/TaskGlobalConfig.h"
#include "ui/hall/HallView.h"
#include "ui/window/UIManager.h"

namespace Zorvik {
namespace {

// The reward window comes just after the task window, so that it stands in front.
constexpr float kPayOutDelay = 0.02f;
constexpr float kHallPollSeconds = 0.1f;

TaskServerData& Record() {
  return DataManager::Instance().GetData<TaskServerData>();
}

std::int64_t Now() {
  return TimerManager::GetCurrentTime(TimeUnit::Ticks, false);
}

// The hall's pop-ups come first, the day's sign-in and then the promotions: a card over one of them would switch off
// the input that it waits for. So does a window that the player has opened meanwhile.
bool IsHallBusy() {
  UIManager& windows = UIManager::Instance();
  if (windows.HasVisibleWindowOn(UILayer::Popup)) return true;
  const Ref<UI::HallView> hall = windows.FindWindow<UI::HallView>("HallView");
  return hall && hall->HasPopUpsToCome();
}

}  // namespace

void DailyTaskManager::Init() {
  // Dropped first, so that a second `Init` does not subscribe the handler twice. This subscription
  // is kept apart from `events_` because it is needed while the module is still closed: its
  // handler is what opens it.
  hallEvent_.Reset();
  Bus::Subscribe(hallEvent_, ConstDefine::Event_ComeBackToHallView, [this] { ComeBackToHallViewHandle(); });
  StartModule();
  Log::Info("DailyTaskManager init done.");
}

// Runs from both `Init` and `Open`, and does nothing while the module is closed. The tasks are
// loaded before `InitRedSpot`, which counts the claims among them.
void DailyTaskManager::StartModule() {
  if (!mIsOpen_) return;
  Log::Info("开启任务模块");
  InitDailyTask();
  // The box id follows from the level, whatever id was saved. `LoadServerData` has put a level
  // outside the table back to 0, so the index holds.
  GiftId_ = giftIds[static_cast<std::size_t>(GiftLevel_)];
  InitTaskCollection();
  InitRedSpot();
  RegisterEvent();
  FinishClaims();
}

// `StartModule` goes by the open flag and the gift level read here, so this has to run before it.
// The tasks themselves are read later, by `InitDailyTask`.
void DailyTaskManager::LoadServerData() {
  const TaskServerData& record = Record();
  Log::Warning("{}", record.LastRefreshTaskTime != 0 ? "读档" : "初次读档");
  lastRefreshTaskTime_ = record.LastRefreshTaskTime;
  dailyTaskVaildTime_ = record.DailyTaskVaildTime;
  mIsOpen_ = record.IsOpen;
  HasGottenGift_ = record.HasGottenGift;
  GiftId_ = record.GiftId;
  GiftProgressCnt_ = record.GiftProgressCnt;
  GiftLevel_ = record.GiftLevel;
  if (GiftLevel_ < 0 || GiftLevel_ >= static_cast<int>(giftIds.size())) {
    Log::Error("the saved gift box level {} is out of range; the first box is taken", GiftLevel_);
    GiftLevel_ = 0;
    GiftId_ = giftIds[0];
  }
  GiftDict_.clear();
  // The record has item ids as text: `SaveServerData` writes 7 as "7", and it is turned back into
  // 7 here. A key that does not parse costs only its own entry.
  for (const auto& [key, amount] : record.GiftDict) {
    if (const auto id = ParseNumber<int>(key)) {
      GiftDict_.Add(*id, amount);
    } else {
      Log::Error("the gift box item \"{}\" is dropped: it is no number", key);
    }
  }
}

void DailyTaskManager::SaveServerData() {
  TaskServerData& record = Record();
  record.LastRefreshTaskTime = lastRefreshTaskTime_;
  record.DailyTaskVaildTime = dailyTaskVaildTime_;
  record.IsOpen = mIsOpen_;
  record.HasGottenGift = HasGottenGift_;
  record.GiftId = GiftId_;
  record.GiftProgressCnt = GiftProgressCnt_;
  record.GiftLevel = GiftLevel_;
  // Emptied first, or items no longer in `GiftDict_` would stay in the record and return with the
  // next load.
  record.GiftDict.clear();
  for (const auto& [id, amount] : GiftDict_) record.GiftDict.Add(std::to_string(id), amount);
  for (const auto& [key, task] : mDailyTaskDict_) task->Save();
}

void DailyTaskManager::ShiftMoments(const ClockSet& set) {
  // The time of the last draw names the day's draw in the notes of claims and measures nothing, so it stays.
  const std::int64_t days = set.days;
  MoveBack(dailyTaskVaildTime_, days);
  // The end time exists twice, in the record and in the live task. Both are moved, since a
  // handler's next `Save` would otherwise write the old time back over the record.
  for (auto& [key, record] : Record().DailyTaskDataDict) MoveBack(record.vaildTime, days);
  for (auto& [key, task] : mDailyTaskDict_) {
    if (DailyTask* data = task->Data()) MoveBack(data->VaildTime, days);
  }
  SaveDataImmediate();
}

void DailyTaskManager::SaveDataImmediate() {
  Log::Info("Save dailyTask done.");
  DataManager::Instance().SaveDataByType(ServerDataType::task, false);
}

bool DailyTaskManager::CheckOpenCondition() const {
  return EliminateManager::Instance().MaxLevel() >= TASK_OPEN_LEVEL;
}

// The flag is set before `StartModule`, which returns at once without it, and `InitGiftDict` comes
// after, since `StartModule` is what picks the box id.
void DailyTaskManager::Open(bool open) {
  mIsOpen_ = open;
  StartModule();
  InitGiftDict(GiftId_);
  SaveDataImmediate();
}

void DailyTaskManager::ComeBackToHallViewHandle() {
  if (mIsOpen_) {
    SaveDataImmediate();
  } else if (CheckOpenCondition()) {
    Open(true);
    Bus::Publish(ConstDefine::Event_TaskModuleOpen, Ref<DailyTaskManager>(*this));
  }
  // An entry without an amount counts as no progress. The answer is fixed here, before the delay,
  // and with no progress the task result is skipped.
  const bool hasProgress =
      std::ranges::any_of(collection_, [](const auto& entry) { return entry.second.amount.value_or(0) > 0; });
  // The day's progress comes first, and then the achievements earned meanwhile.
  constexpr float kResultDelay = 0.8f;
  After(events_, kResultDelay, [this, hasProgress] {
    if (!hasProgress) return AchievementResultHandle();
    // The collection is cleared in the callback and not before the call, so that its amounts are
    // still there for the result.
    TaskResultHandle([this] {
      ResetTaskCollection();
      ResetCollectionPools();
      AchievementResultHandle();
    });
  });
}

// While the hall is busy this calls itself again every 0.1 seconds. The queue is looked at anew
// each time, so the waiting ends if it has been emptied meanwhile, and the lock is taken only when
// the results are about to show.
void DailyTaskManager::AchievementResultHandle() {
  AchievementManager& achievements = AchievementManager::Instance();
  if (achievements.ResultQueue().empty()) return;
  if (IsHallBusy()) {
    After(events_, kHallPollSeconds, [this] { AchievementResultHandle(); });
    return;
  }
  LockForResults();
  achievements.AchievementResultHandle(nullptr);
}

void DailyTaskManager::StartOrCloseRefreshTaskTimer(bool isStart) {
  if (!isStart) {
    refreshTaskTimer_.Remove();
    // The empty handle lets a later start get past the check below, which otherwise keeps a
    // running timer from being doubled.
    refreshTaskTimer_ = {};
    return;
  }
  if (refreshTaskTimer_) return;
  constexpr float kCheckInterval = 1;
  refreshTaskTimer_ = After(*this, kCheckInterval, [this] { RefreshTaskHandle(); },
                            {.isUnscaledTime = true, .isLoop = true, .isAutoDestory = false});
  // The first check is made at once instead of a second later.
  RefreshTaskHandle();
}

void DailyTaskManager::OpenRefreshTask(bool canRefresh) {
  mCanRefreshTask_ = canRefresh;
  RefreshTaskHandle();
}

// The order matters: `RefreshTask` throws the old tasks away, and their unclaimed rewards with
// them. So when `TryPopTaskGifts` finds some, the draw is put off, and
// `AfterGetPopTaskGifts2RefreshTask` comes back here once they are paid.
void DailyTaskManager::RefreshTaskHandle() {
  if (!CheckRefreshTask() || TryPopTaskGifts()) return;
  RefreshTask();
  InitTaskCollection();
}

// A last draw time of 0 means that none was ever made, so the end time is not asked. Otherwise the
// draw is due from the very tick at which the tasks end.
bool DailyTaskManager::CheckRefreshTask() const {
  if (!mIsOpen_ || !mCanRefreshTask_) return false;
  if (lastRefreshTaskTime_ == 0) {
    Log::Info("第一次刷新任务");
    return true;
  }
  if (Now() < dailyTaskVaildTime_) return false;
  Log::Info("任务失效，需要刷新任务");
  return true;
}

// Adds the rewards up by item: two tasks giving 50 of item 1 and one giving 20 of item 2 make {1:
// 100, 2: 20} with a count of 3. The count starts from 0 whatever is passed in.
OrderedMap<int, int> DailyTaskManager::GetCanReceiveRewards(int& completeTaskCnt) {
  completeTaskCnt = 0;
  OrderedMap<int, int> rewards;
  for (const DailyTask* task : UnclaimedExpiredTasks()) {
    const TaskData row = ConfigManager::Instance().taskDict.ValueOr(task->Id);
    rewards[row.rewardId] += row.rewardCount;
    ++completeTaskCnt;
  }
  return rewards;
}

// Gives nothing until the day's tasks have ended. The pointers lead into the handlers, so they
// must not be used after `DisposeDailyTasks`.
std::vector<DailyTask*> DailyTaskManager::UnclaimedExpiredTasks() {
  std::vector<DailyTask*> tasks;
  if (Now() < dailyTaskVaildTime_) return tasks;
  for (const auto& [key, handler] : mDailyTaskDict_) {
    DailyTask* task = handler->Data();
    if (task && task->HasCompeleted && !task->HasGottenPrize) tasks.push_back(task);
  }
  return tasks;
}

bool DailyTaskManager::TryPopTaskGifts() {
  Log::Info("尝试弹出未领取的每日任务奖励");
  int completed = 0;
  if (GetCanReceiveRewards(completed).empty()) {
    Log::Info("无奖励可弹出");
    return false;
  }
  // Without this the timer's next check would find the same rewards and open the window again.
  mCanRefreshTask_ = false;
  UIManager::Instance().ShowWindow("TaskView");
  After(Owner::Run(), kPayOutDelay, [this] { PayOutTaskGifts(); });
  return true;
}

// The rewards go out with a note of each claim, and the claims are saved after them: a kill before the grant leaves
// the tasks to be paid out at the next start, and one after it leaves them to be marked then.
void DailyTaskManager::PayOutTaskGifts() {
  int completed = 0;
  const OrderedMap<int, int> rewards = GetCanReceiveRewards(completed);
  if (rewards.empty()) {
    // Nothing is left to pay after the delay, so no reward window will close and turn the flag
    // back on; it is done here.
    mCanRefreshTask_ = true;
    return;
  }
  // The list is taken once and kept: after `HasGottenPrize` is set, a second call would no longer
  // find these tasks, and the last loop still needs them.
  const std::vector<DailyTask*> tasks = UnclaimedExpiredTasks();
  for (const DailyTask* task : tasks) ItemManager::Instance().NoteClaim(TaskClaim(task->Id));
  GlobalFunction::ShowGiftBox(rewards, true, ItemChangeReason::DailyTaskReward, ShowRewardViewReason::DailyTaskPopBox);
  for (DailyTask* task : tasks) task->HasGottenPrize = true;
  // The gift box advances by completed tasks, not by the amounts they pay.
  GiftProgressCnt_ += completed;
  RaiseGiftBoxDot();
  SaveDataImmediate();
  for (const DailyTask* task : tasks) RecorderDailyTaskCompleted(*task);
}

// The event carries the reason of whichever reward window closed, and only the pay-out's own
// counts here. Its tasks are marked as claimed by now, so the renewed check finds no rewards and
// goes on to the draw.
void DailyTaskManager::AfterGetPopTaskGifts2RefreshTask(int reason) {
  if (reason != ToInt(ShowRewardViewReason::DailyTaskPopBox)) return;
  mCanRefreshTask_ = true;
  RefreshTaskHandle();
  Bus::Publish(ConstDefine::Event_DailyTaskGiftBoxRefresh, 1);
}

void DailyTaskManager::RefreshTask() {
  Log::Info("刷新任务");
  // Disposing writes each task into the record, so the record is cleared after it; the other way
  // round the old entries would come back.
  DisposeDailyTasks();
  ClearDailyTaskServerData();
  // Each task goes into the map at once, because the next draw leaves out its target. A draw
  // without candidates adds nothing, so a day can have fewer than three tasks.
  const auto add = [this](TaskGenre genre) {
    if (const auto handler = SpawnDailyTask(genre)) mDailyTaskDict_.Add(handler->SaveKey(), handler);
  };
  add(TaskGenre::Story);
  add(TaskGenre::Story);
  // `Range` leaves out its upper bound, as the index in `SpawnDailyTask` also needs: 1 gives a Pay
  // task and 0 an Elimate one.
  add(Random::Range(0, 2) == 1 ? TaskGenre::Pay : TaskGenre::Elimate);
  lastRefreshTaskTime_ = Now();
  dailyTaskVaildTime_ = GetTaskVaildTime(TaskType::Day);
  ResetRedSpot();
  SaveServerData();
  SaveDataImmediate();
  Bus::Publish(ConstDefine::Event_DailyTaskRefresh, 1);
}

DailyTaskHandlerPtr DailyTaskManager::SpawnDailyTask(TaskGenre genre) {
  std::vector<TaskData> candidates = ConfigManager::Instance().GetTaskDataByGenre(genre);
  std::erase_if(candidates,
                [](const TaskData& row) { return Record().DailyTaskDataDict.contains(std::to_string(row.id)); });
  // The ids already in the record are gone from the candidates; this also removes rows with
  // another id but the same target as a task drawn before.
  for (const auto& [key, handler] : mDailyTaskDict_) {
    const DailyTask* task = handler->Data();
    if (!task) continue;
    const TaskTarget taken = task->TargetType();
    std::erase_if(candidates, [&](const TaskData& row) {
      if (ParseEnum<TaskTarget>(row.target) != taken) return false;
      Log::Warning("过滤重复任务 {}", taken);
      return true;
    });
  }
  if (candidates.empty()) {
    Log::Error("no task of genre {} is left to draw", genre);
    return nullptr;
  }
  const TaskData& row = candidates[static_cast<std::size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
  Log::Info("随机生成新 Task：{}", genre);
  const DailyTaskData record{.id = row.id, .genre = row.genre, .vaildTime = GetTaskVaildTime(TaskType::Day)};
  // The constructor also stores the record under the id, which is how the next draw's first filter
  // comes to see it.
  return std::make_shared<DailyTaskHandler>(std::to_string(row.id), record);
}

void DailyTaskManager::DisposeDailyTasks() {
  for (const auto& [key, handler] : mDailyTaskDict_) handler->Dispose();
  mDailyTaskDict_.clear();
}

void DailyTaskManager::ClearDailyTaskServerData() {
  Record().DailyTaskDataDict.clear();
  SaveDataImmediate();
}

// Rebuilds the handlers from the record alone; earlier ones are let go without being written back.
void DailyTaskManager::InitDailyTask() {
  Log::Info("初始化任务");
  mDailyTaskDict_.clear();
  // The keys are collected first and erased after the loop, so that the record's map does not
  // change while it is being walked.
  std::vector<std::string> dropped;
  for (const auto& [key, record] : Record().DailyTaskDataDict) {
    if (!ConfigManager::Instance().taskDict.contains(record.id)) {
      Log::Error("the saved task {} is no longer in the table; it is dropped", record.id);
      dropped.push_back(key);
      continue;
    }
    mDailyTaskDict_.Add(key, std::make_shared<DailyTaskHandler>(key));
  }
  for (const std::string& key : dropped) Record().DailyTaskDataDict.erase(key);
}

// Midnight of the current day, plus whole days, plus the offset of the daily turn. With an offset
// of 5 hours, an interval of 0 gives 05:00 today and 1 gives 05:00 tomorrow.
std::int64_t DailyTaskManager::GetRefreshTaskTime(int intervalDay) {
  const DateTime today = GetCurDateTime();
  return Clock::FromUtc({today.year, today.month, today.day}) + intervalDay * kTicksPerDay + DailyTaskRefreshTime;
}

// The next turn after now. With the turn at 05:00, tasks drawn at 03:00 last until 05:00 the same
// day, and those drawn at 05:00 or later until 05:00 the next day.
std::int64_t DailyTaskManager::GetTaskVaildTime(TaskType type) {
  if (type == TaskType::Week) {
    Log::Error("尚无每周任务");
    return GetRefreshTaskTime(0);
  }
  const std::int64_t today = GetRefreshTaskTime(0);
  if (Now() < today) {
    Log::Info("今日任务未刷新，任务有效时间：{}", GetDateTimeStr(today));
    return today;
  }
  const std::int64_t tomorrow = GetRefreshTaskTime(1);
  Log::Info("今日任务已经刷新，任务有效时间：{}", GetDateTimeStr(tomorrow));
  return tomorrow;
}

std::int64_t DailyTaskManager::GetVaildRemainTime(TaskType type) {
  // With the clock set back the day's tasks still last until their own end, not the turn before it.
  return std::max(Instance().dailyTaskVaildTime_, GetTaskVaildTime(type)) - Now();
}

DateTime DailyTaskManager::GetCurDateTime() {
  return Clock::ToUtc(Now());
}

void DailyTaskManager::DebugForTest() const {
  for (const auto& [key, handler] : mDailyTaskDict_) handler->DebugForTest();
}

// The parts are not padded: 07:04:09 comes out as 7:4:9.
std::string DailyTaskManager::GetDateTimeStr(std::int64_t ticks) {
  const DateTime time = Clock::ToUtc(ticks);
  return fmt::format("{}-{}-{}-{}:{}:{}", time.year, time.month, time.day, time.hour, time.minute, time.second);
}

void DailyTaskManager::InitRedSpot() {
  RedSpotItem& claims = RedSpotManager::Instance().Get(RedSpotKey::DailyTask_GetGift);
  for (const auto& [key, handler] : mDailyTaskDict_) {
    const DailyTask* task = handler->Data();
    if (task && task->HasCompeleted && !task->HasGottenPrize && task->VaildTime > 0) claims.AddRedCount(1);
  }
  // Lowered so that the progress is tested afresh; a box already taken gets no dot.
  giftBoxDotRaised_ = false;
  if (!HasGottenGift_) RaiseGiftBoxDot();
}

// Clears the claim dot alone. A new draw leaves the gift box's progress as it is, so the box's dot
// stays too.
void DailyTaskManager::ResetRedSpot() {
  if (mIsOpen_) RedSpotManager::Instance().Get(RedSpotKey::DailyTask_GetGift).SetRedCount(0);
}

// The flag keeps the box to one dot: with 3 needed, reaching 3 raises it and going on to 4 does
// not raise it again.
void DailyTaskManager::RaiseGiftBoxDot() {
  if (giftBoxDotRaised_ || GiftProgressCnt_ < GiftNeedCnt()) return;
  giftBoxDotRaised_ = true;
  RedSpotManager::Instance().Get(RedSpotKey::DailyTask_GetGiftBox).AddRedCount(1);
}

// `StartModule` can run more than once, and without the flag each handler would then be called
// twice per event.
void DailyTaskManager::RegisterEvent() {
  if (hasEvents_) return;
  hasEvents_ = true;
  Bus::Subscribe(events_, ConstDefine::Event_LevelVictory, [this] { LevelVictoryHandle(); });
  for (const auto topic : {ConstDefine::Event_LevelFail, ConstDefine::Event_LevelQuit}) {
    Bus::Subscribe(events_, topic, [this] { LevelFailOrQuitHandle(); });
  }
  Bus::Subscribe(events_, ConstDefine::Event_OnRewardViewClosed,
                 [this](int reason) { AfterGetPopTaskGifts2RefreshTask(reason); });
}

void DailyTaskManager::UnregisterEvent() {
  events_.Reset();
  hasEvents_ = false;
}

// The events go first, so that none arrives halfway through. The collection is applied and saved
// while it and the handlers still exist and the open flag is still set, as all of these are
// cleared below.
void DailyTaskManager::Dispose() {
  UnregisterEvent();
  hallEvent_.Reset();
  if (mIsOpen_) {
    ApplyTaskCollection();
    SaveDataImmediate();
  }
  StartOrCloseRefreshTaskTimer(false);
  // Writes the tasks into the record once more but, unlike `RefreshTask`, does not clear it, so
  // the entries remain for `InitDailyTask`.
  DisposeDailyTasks();
  lastRefreshTaskTime_ = 0;
  dailyTaskVaildTime_ = 0;
  mIsOpen_ = false;
  collection_.clear();
  GiftDict_.clear();
  taskResult_.clear();
}

}  // namespace Zorvik

/*
 * Counts what the player does towards the day's tasks and turns finished tasks into rewards and
 * gift box progress. AddTaskTarget gathers amounts in a buffer with one entry per target; some
 * reach their task at once, the rest wait for ApplyTaskCollection when a level is won. A lost
 * level empties the board entries, and the next rebuild starts all entries afresh. A claim is
 * noted, granted, then marked and saved, so FinishClaims can complete one that stopped in between.
 */
#include <fmt/format.h>

#include "core/config/ConfigManager.h"
#include "core/resource/RTexture.h"
#include "core/util/GameUtils.h"
#include "core/util/Util.h"
#include "economy/dots/RedSpotManager.h"
#include "economy/items/ItemManager.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "match3/board/Managers.h"
#include "match3/rules/turn/LevelStateManager.h"
#include "progress/recorders/RecorderManager.h"
#include "progress/tasks/DailyTaskManager.h"

namespace Zorvik {
namespace {

// Pieces made, matched and collected on the board: they count only while a level is played, and a lost level drops
// them.
bool IsBoardTarget(TaskTarget target) {
  // Depends on the order of the enum: a target inserted between these two counts as a board
  // target, one moved outside them no longer does.
  return ToInt(target) >= ToInt(TaskTarget::MakeRockets) && ToInt(target) <= ToInt(TaskTarget::CollectColor4);
}

// Magics too count only during play, but a lost level leaves their buffered amount, as
// LevelFailOrQuitHandle asks IsBoardTarget instead.
bool IsLevelTarget(TaskTarget target) {
  return IsBoardTarget(target) || target == TaskTarget::UseMagics;
}

// The recorders count a chapter at once; the story model's second, buffered report of it is not counted again.
bool IsCountedAtOnceOnly(TaskTarget target) {
  return target == TaskTarget::ReadChapter || target == TaskTarget::ReadNewChapter;
}

}  // namespace

bool DailyTaskManager::IsInLevel() const {
  return Managers::stateManager && Managers::stateManager->State == Match3Core::LevelState::Gaming;
}

// Reports are dropped without a log line when the target has no entry, was emptied by a lost level
// or already has enough.
void DailyTaskManager::AddTaskTarget(TaskTarget targetType, int count, bool immediatelyApply) {
  if (!mIsOpen_) return;
  if (!immediatelyApply && IsCountedAtOnceOnly(targetType)) return;
  Collected* entry = collection_.Find(targetType);
  if (!entry || !entry->amount) return;
  // The check comes before the adding, so the last report may overshoot: with a need of 10 and 9
  // held, a report of 5 gives 14, and later ones are ignored.
  if (*entry->amount >= entry->need) return;
  if (IsLevelTarget(targetType) && !IsInLevel()) return;
  const int before = *entry->amount;
  *entry->amount += count;
  // Kept apart from the buffer because ResetTaskCollection clears the buffer at the level start.
  if (targetType == TaskTarget::UseBoosters && !IsInLevel()) pendingBoosters_ += count;
  if (immediatelyApply) {
    for (const auto& [key, handler] : mDailyTaskDict_) {
      if (!handler->Data() || handler->Data()->TargetType() != targetType) continue;
      handler->AddTargetCount(count);
      handler->Save();
      // Remembers the part the task already has, so that ApplyTaskCollection won't add it a second
      // time.
      entry->applied += count;
      break;
    }
    SaveDataImmediate();
  }
  Log::Warning("任务收集物 {} : {} => {}", targetType, before, *entry->amount);
}

// The need is what is left at this moment: a task of 10 with 4 done gets 6. Amounts not yet
// applied are lost here. Finished tasks get no entry, and of two tasks with the same target the
// first keeps it.
void DailyTaskManager::BuildCollection() {
  collection_.clear();
  for (const auto& [key, handler] : mDailyTaskDict_) {
    const DailyTask* task = handler->Data();
    if (!task || task->HasCompeleted || task->VaildTime <= 0) continue;
    const TaskTarget target = task->TargetType();
    if (collection_.contains(target)) continue;
    collection_.Add(target, {.need = task->Need() - task->AlreadyCount, .genre = task->Genre, .task = handler});
  }
}

// Unlike ResetTaskCollection, this also runs while the tasks are closed, and it leaves the pending
// boosters waiting.
void DailyTaskManager::InitTaskCollection() {
  BuildCollection();
}

void DailyTaskManager::ResetTaskCollection() {
  if (!mIsOpen_) return;
  Log::Info("重置任务收集数据");
  BuildCollection();
  // The boosters taken from the start window were counted just before the level's own rebuild.
  if (Collected* boosters = collection_.Find(TaskTarget::UseBoosters); boosters && pendingBoosters_ > 0) {
    boosters->amount = pendingBoosters_;
  }
  // Cleared even if no task wanted boosters; otherwise they would turn up in a later level's
  // buffer.
  pendingBoosters_ = 0;
  Log::Info("重置任务收集容器，容器Count：{}", collection_.size());
}

// Passes on just the difference: with 7 held and 3 applied, the task gets 4, and a second call
// adds nothing. It doesn't save, so LevelVictoryHandle does so afterwards.
void DailyTaskManager::ApplyTaskCollection() {
  if (!mIsOpen_ || mDailyTaskDict_.empty() || collection_.empty()) return;
  for (const auto& [key, handler] : mDailyTaskDict_) {
    if (!handler->Data()) continue;
    Collected* entry = collection_.Find(handler->Data()->TargetType());
    if (!entry || !entry->amount) continue;
    const int waiting = *entry->amount - entry->applied;
    if (waiting == 0) continue;
    handler->AddTargetCount(waiting);
    entry->applied += waiting;
  }
}

void DailyTaskManager::LevelVictoryHandle() {
  if (!mIsOpen_) return;
  Log::Info("关卡成功");
  ApplyTaskCollection();
  SaveDataImmediate();
}

void DailyTaskManager::LevelFailOrQuitHandle() {
  if (!mIsOpen_) return;
  for (auto& [target, entry] : collection_) {
    // The entry stays with an empty amount, which makes AddTaskTarget refuse the target until the
    // next rebuild. Progress that already reached the task is kept.
    if (IsBoardTarget(target)) entry.amount.reset();
  }
  pendingBoosters_ = 0;
}

OrderedMap<TaskTarget, int> DailyTaskManager::GetCollection(TaskGenre genre) const {
  OrderedMap<TaskTarget, int> amounts;
  for (const auto& [target, entry] : collection_) {
    // Targets emptied by a lost level count as 0 and are left out. The amounts include what was
    // applied at once.
    if (entry.genre == genre && entry.amount.value_or(0) > 0) amounts.Add(target, *entry.amount);
  }
  return amounts;
}

OrderedMap<std::shared_ptr<Sprite>, int> DailyTaskManager::GetCollectionSpriteData(
    const OrderedMap<TaskTarget, int>& collection) const {
  OrderedMap<std::shared_ptr<Sprite>, int> sprites;
  for (const auto& [target, amount] : collection) {
    const DailyTaskHandlerPtr task = GetTaskByTargetType(target);
    if (!task || !task->Data()) continue;
    const TaskData row = ConfigManager::Instance().taskDict.ValueOr(task->Data()->Id);
    sprites.Add(Resource::RTexture::Instance().LoadSprite(row.assets), amount);
  }
  return sprites;
}

// Searches the level buffer, not the day's tasks, so a task that was already finished at the last
// rebuild isn't found and logs an error.
DailyTaskHandlerPtr DailyTaskManager::GetTaskByTargetType(TaskTarget taskTarget) const {
  if (const Collected* entry = collection_.Find(taskTarget)) return entry->task;
  Log::Error("尚未初始化的 TaskTarget : {}", taskTarget);
  return nullptr;
}

std::optional<int> DailyTaskManager::BufferedAmount(TaskTarget target) const {
  const Collected* entry = collection_.Find(target);
  return entry ? entry->amount : std::nullopt;
}

// Every refusal comes before the note and the grant, so a failed claim changes nothing.
bool DailyTaskManager::GetTaskItemReward(int taskId) {
  const DailyTaskHandlerPtr* found = mDailyTaskDict_.Find(std::to_string(taskId));
  DailyTask* task = found ? (*found)->Data() : nullptr;
  if (!task) {
    Log::Error("task {} is no longer one of the day's; its reward went with the change of day", taskId);
    return false;
  }
  if (task->VaildTime < 0) {
    Log::Error("{} 任务已失效，不能领取任务奖励", taskId);
    return false;
  }
  if (!task->HasCompeleted) {
    Log::Error("{} 任务未完成，不能领取任务奖励", taskId);
    return false;
  }
  // Stops a second claim of the same task from paying again.
  if (task->HasGottenPrize) {
    Log::Error("{} 任务奖励已领取，不能重复领取", taskId);
    return false;
  }
  const TaskData row = ConfigManager::Instance().taskDict.ValueOr(taskId);
  // The reward goes out with a note of the claim, and the claim is saved after it.
  ItemManager::Instance().NoteClaim(TaskClaim(taskId));
  ItemManager::Instance().AddItemCount(row.rewardId, row.rewardCount, ItemChangeReason::DailyTaskReward, false, true);
  MarkTaskRewardGot(*task);
  return true;
}

// The draw time keeps the same task id on another day apart. A draw time of 500 and id 12 give
// "task_500_12", and FinishClaims splits the part after the prefix at the underscore.
std::string DailyTaskManager::TaskClaim(int taskId) const {
  return fmt::format("{}{}_{}", kTaskClaim, lastRefreshTaskTime_, taskId);
}

// Grants nothing itself, which lets FinishClaims use it for rewards that have already gone out.
// The save comes last so that it covers both the claimed flag and the gift box count.
void DailyTaskManager::MarkTaskRewardGot(DailyTask& task) {
  ++GiftProgressCnt_;
  task.HasGottenPrize = true;
  RedSpotManager::Instance().Get(RedSpotKey::DailyTask_GetGift).AddRedCount(-1);
  RaiseGiftBoxDot();
  RecorderDailyTaskCompleted(task);
  SaveDataImmediate();
}

void DailyTaskManager::ClaimGiftBox(const std::function<void()>& grant) {
  // The note carries the level of the box being claimed, so it must be written before
  // RefreshGiftBox moves the level on.
  ItemManager::Instance().NoteClaim(fmt::format("{}{}", kGiftBoxClaim, GiftLevel_));
  grant();
  RefreshGiftBox();
}

// Needs the day's tasks, their draw time and the gift level in place, since the notes are compared
// with them.
void DailyTaskManager::FinishClaims() {
  // A claim of another day's tasks went with the day.
  const auto read = [this](std::string_view rest) -> std::optional<int> {
    const auto parts = Split(rest, '_');
    const auto day = parts.size() == 2 ? ParseNumber<std::int64_t>(parts[0]) : std::nullopt;
    if (!day || *day != lastRefreshTaskTime_) return std::nullopt;
    return ParseNumber<int>(parts[1]);
  };
  // Gives null for a malformed note, another day's task or one already marked, so a finished claim
  // isn't counted twice.
  const auto waitingTask = [&](std::string_view rest) -> DailyTask* {
    const auto taskId = read(rest);
    const DailyTaskHandlerPtr* found = taskId ? mDailyTaskDict_.Find(std::to_string(*taskId)) : nullptr;
    DailyTask* task = found ? (*found)->Data() : nullptr;
    return task && task->HasCompeleted && !task->HasGottenPrize ? task : nullptr;
  };
  ItemManager& items = ItemManager::Instance();
  // The second function uses waitingTask's result unchecked; it relies on the first having turned
  // away notes without a waiting task.
  items.SettleNotes(
      kTaskClaim, [&](std::string_view rest) { return !waitingTask(rest); },
      [&](std::string_view rest) { MarkTaskRewardGot(*waitingTask(rest)); });
  // A note whose level still equals the current one means the box was never moved on; any other
  // level is already done with.
  items.SettleNotes(
      kGiftBoxClaim, [&](std::string_view rest) { return ParseNumber<int>(rest) != GiftLevel_; },
      [&](std::string_view) { RefreshGiftBox(); });
}

void DailyTaskManager::RecorderDailyTaskCompleted(const DailyTask& task) {
  const auto recorder = [&]() -> std::optional<RecorderType> {
    switch (task.Genre) {
      case TaskGenre::Story: return RecorderType::DailyTask_story_completed_total;
      case TaskGenre::Elimate: return RecorderType::DailyTask_elimate_completed_total;
      case TaskGenre::Tool: return RecorderType::DailyTask_tool_completed_total;
      case TaskGenre::Pay: return RecorderType::DailyTask_pay_completed_total;
    }
    return std::nullopt;
  }();
  // A genre outside the four cases records nothing.
  if (recorder) RecorderManager::Instance().Record(*recorder, 1, true);
}

void DailyTaskManager::InitGiftDict(int giftId) {
  HasGottenGift_ = false;
  GiftDict_.clear();
  const std::vector<RewardObject> rewards = GameUtils::GetGiftRewards(giftId);
  // A twin keeps the first amount; the whole roll is logged to find the table row.
  for (const RewardObject& reward : rewards) {
    if (GiftDict_.Add(reward.id, reward.count)) continue;
    Log::Error("error 每日任务奖励礼盒 {} 重复Key：{}", giftId, reward.id);
    for (const RewardObject& line : rewards) Log::Info("key : {} --- count : {}", line.id, line.count);
  }
}

// Claims beyond the box's need don't carry over: the next box starts at 0. Levels go round, so
// after level 2 comes (2 + 1) % 3 = 0 and gift 111 again.
void DailyTaskManager::RefreshGiftBox() {
  GiftProgressCnt_ = 0;
  HasGottenGift_ = true;
  // Lowered only if this box raised it, or the shared red count would lose a dot it never got.
  if (giftBoxDotRaised_) RedSpotManager::Instance().Get(RedSpotKey::DailyTask_GetGiftBox).AddRedCount(-1);
  giftBoxDotRaised_ = false;
  GiftLevel_ = (GiftLevel_ + 1) % static_cast<int>(giftIds.size());
  GiftId_ = giftIds[static_cast<std::size_t>(GiftLevel_)];
  InitGiftDict(GiftId_);
  SaveDataImmediate();
}

void DailyTaskManager::SetClickLock(bool toLock) {
  // Switches the whole event system, not one window, so every lock needs its unlock.
  Util::SetEnabledEventSystem(!toLock);
}

}  // namespace Zorvik

#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/ServerDataType.h"
#include "core/singleton/Singleton.h"
#include "core/timer/ClockSet.h"
#include "core/timer/Timer.h"
#include "engine/base/Math.h"
#include "engine/base/OrderedMap.h"
#include "engine/platform/Clock.h"
#include "progress/tasks/DailyTask.h"
#include "progress/tasks/TaskTarget.h"

namespace Engine {
struct Sprite;
}

namespace Zorvik {

class TaskItem;

/// The saved day: its three tasks, when they were drawn and the gift box.
struct TaskServerData {
  static constexpr ServerDataType kType = ServerDataType::task;

  std::int64_t LastRefreshTaskTime = 0;
  std::int64_t DailyTaskVaildTime = 0;
  bool IsOpen = false;
  bool HasGottenGift = false;
  int GiftId = 0;
  int GiftProgressCnt = 0;
  int GiftLevel = 0;
  OrderedMap<std::string, int> GiftDict;
  std::vector<DailyTaskData> DailyTaskDataLst;
  OrderedMap<std::string, DailyTaskData> DailyTaskDataDict;

  template <class Archive>
  void Fields(Archive& ar) {
    ar("LastRefreshTaskTime", LastRefreshTaskTime);
    ar("DailyTaskVaildTime", DailyTaskVaildTime);
    ar("IsOpen", IsOpen);
    ar("HasGottenGift", HasGottenGift);
    ar("GiftId", GiftId);
    ar("GiftProgressCnt", GiftProgressCnt);
    ar("GiftLevel", GiftLevel);
    ar("GiftDict", GiftDict);
    ar("DailyTaskDataLst", DailyTaskDataLst);
    ar("DailyTaskDataDict", DailyTaskDataDict);
  }
};

using DailyTaskHandlerPtr = std::shared_ptr<DailyTaskHandler>;

/// The daily tasks: three drawn each day at 05:00 UTC, their progress, claims and the gift box that claims fill.
/// Progress made since the level buffer's last rebuild is held there, and a level's counts only when it is won.
class DailyTaskManager final : public Singleton<DailyTaskManager> {
public:
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  static constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
  /// The day turns at this time after 00:00 UTC.
  static constexpr std::int64_t DailyTaskRefreshTime = 5 * 3'600 * kTicksPerSecond;
  static constexpr int TASK_OPEN_LEVEL = 0;
  static constexpr std::array<int, 3> giftIds{111, 112, 113};
  static constexpr std::array<int, 3> giftNeedCnts{3, 7, 10};

  void Init();
  void Dispose();
  void LoadServerData();
  void SaveServerData();
  /// The day's tasks end when they would have when the clock is set.
  void ShiftMoments(const ClockSet& set);
  void SaveDataImmediate();

  bool IsOpen() const { return mIsOpen_; }
  const OrderedMap<std::string, DailyTaskHandlerPtr>& DailyTaskDict() const { return mDailyTaskDict_; }
  int GiftNeedCnt() const { return giftNeedCnts[static_cast<std::size_t>(GiftLevel_)]; }
  int GiftProgressCnt() const { return GiftProgressCnt_; }
  int GiftLevel() const { return GiftLevel_; }
  int GiftId() const { return GiftId_; }
  bool HasGottenGift() const { return HasGottenGift_; }
  const OrderedMap<int, int>& GiftDict() const { return GiftDict_; }

  // The day and the draw.
  bool CheckOpenCondition() const;
  void Open(bool open);
  void StartOrCloseRefreshTaskTimer(bool isStart);
  /// The hall allows the draw once its own pop-ups have closed.
  void OpenRefreshTask(bool canRefresh);
  void RefreshTaskHandle();
  bool CheckRefreshTask() const;
  /// Pays out what was finished and not claimed before the draw; true when a reward window was shown.
  bool TryPopTaskGifts();
  OrderedMap<int, int> GetCanReceiveRewards(int& completeTaskCnt);
  void RefreshTask();

  /// 00:00 UTC of the day so many days from today, plus the refresh time.
  static std::int64_t GetRefreshTaskTime(int intervalDay);
  /// Tasks drawn now stay valid until the first refresh time strictly after now.
  static std::int64_t GetTaskVaildTime(TaskType type);
  /// Until the tasks at hand end, or those drawn now would.
  static std::int64_t GetVaildRemainTime(TaskType type);
  /// The current time in UTC, whose date the day turns on.
  static DateTime GetCurDateTime();
  /// "year-month-day-hour:minute:second", for the log.
  static std::string GetDateTimeStr(std::int64_t ticks);
  /// Logs the state of each of the day's tasks.
  void DebugForTest() const;

  // Progress, claims and the gift box.
  void AddTaskTarget(TaskTarget targetType, int count, bool immediatelyApply);
  void InitTaskCollection();
  /// At every level start and at the end of the hall's result display.
  void ResetTaskCollection();
  void ApplyTaskCollection();
  /// The buffered amounts above 0 of a genre's tasks.
  OrderedMap<TaskTarget, int> GetCollection(TaskGenre genre) const;
  OrderedMap<std::shared_ptr<Sprite>, int> GetCollectionSpriteData(const OrderedMap<TaskTarget, int>& collection) const;
  DailyTaskHandlerPtr GetTaskByTargetType(TaskTarget taskTarget) const;
  /// What the level buffer holds for a target; empty without an entry or after a failed level dropped it.
  std::optional<int> BufferedAmount(TaskTarget target) const;
  /// Claims the task with that id, if it is still one of the day's and finished; false otherwise.
  bool GetTaskItemReward(int taskId);
  void InitGiftDict(int giftId);
  OrderedMap<int, int> GetCanReceiveGiftBoxRewards() const { return GiftDict_; }
  void GetGiftBox() {}
  void RefreshGiftBox();
  /// Grants the gift box by `grant`, with a note of the claim, then moves on to the next box.
  void ClaimGiftBox(const std::function<void()>& grant);

  // The flying task icons in a level.
  void InitCollectionPools();
  void ResetCollectionPools();
  void DoCollectAnim(TaskTarget target, Vec3 startPosition);

  /// The result rows of what the last visit collected; `onComplete` follows the last row.
  void TaskResultHandle(std::function<void()> onComplete);
  void SetClickLock(bool toLock);
  /// Lifts the results' input lock when the scene it was taken on is left before its time is up.
  void EndResultLock();

private:
  static constexpr std::string_view kTaskClaim = "task_";
  static constexpr std::string_view kGiftBoxClaim = "taskBox_";

  /// The note of a claim of one of the day's tasks.
  std::string TaskClaim(int taskId) const;
  void MarkTaskRewardGot(DailyTask& task);
  /// The finished tasks of a day that has ended, whose rewards were never claimed.
  std::vector<DailyTask*> UnclaimedExpiredTasks();
  /// Grants the rewards of those tasks in the reward window, and marks them claimed.
  void PayOutTaskGifts();
  /// Marks the claims whose rewards were granted and never marked, as a kill between the two leaves them.
  void FinishClaims();
  struct Collected {
    std::optional<int> amount = 0;  ///< Empty once a failed level has dropped it.
    int applied = 0;                ///< The part that reached its task at once.
    int need = 0;
    TaskGenre genre{};
    DailyTaskHandlerPtr task;
  };

  void StartModule();
  void RegisterEvent();
  void UnregisterEvent();
  void ComeBackToHallViewHandle();
  void AfterGetPopTaskGifts2RefreshTask(int reason);
  void LevelVictoryHandle();
  void LevelFailOrQuitHandle();
  DailyTaskHandlerPtr SpawnDailyTask(TaskGenre genre);
  void DisposeDailyTasks();
  void ClearDailyTaskServerData();
  void InitDailyTask();
  void InitRedSpot();
  void ResetRedSpot();
  void RaiseGiftBoxDot();
  void RecorderDailyTaskCompleted(const DailyTask& task);
  void BuildCollection();
  bool IsInLevel() const;
  void ShowNextResult();
  /// The cards of achievements that became claimable while away from the hall.
  void AchievementResultHandle();
  /// Input off while the results come in, for the configured time.
  void LockForResults();

  OrderedMap<std::string, DailyTaskHandlerPtr> mDailyTaskDict_;
  Timer refreshTaskTimer_;
  std::int64_t lastRefreshTaskTime_ = 0;
  std::int64_t dailyTaskVaildTime_ = 0;
  bool mIsOpen_ = false;
  bool HasGottenGift_ = false;
  int GiftProgressCnt_ = 0;
  int GiftLevel_ = 0;
  int GiftId_ = giftIds[0];
  OrderedMap<int, int> GiftDict_;
  bool mCanRefreshTask_ = false;
  bool giftBoxDotRaised_ = false;
  /// Pre-level boosters come before the level start's rebuild, and must outlive it.
  int pendingBoosters_ = 0;
  OrderedMap<TaskTarget, Collected> collection_;
  std::vector<std::shared_ptr<TaskItem>> taskResult_;
  std::vector<std::pair<int, int>> resultCounts_;
  std::size_t nextResult_ = 0;
  int resultTotal_ = 0;
  int resultDone_ = 0;
  std::function<void()> resultComplete_;
  bool isResultLocked_ = false;
  Scope events_;
  Scope hallEvent_;
  bool hasEvents_ = false;
};

}  // namespace Zorvik

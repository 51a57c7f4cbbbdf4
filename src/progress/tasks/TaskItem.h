#pragma once

#include <functional>

#include "core/config/ProgressRecords.h"
#include "engine/scene/Node.h"
#include "progress/tasks/DailyTask.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class Slider;
class Text;
}  // namespace Engine

namespace Zorvik {

// A task row's claim state; the gift box of the task window uses it too.
ENGINE_ENUM(TaskGiftState, Unfinished, CanGet, HasGotten);

/// One daily task shown as a row: in the task window, or as a result row after a level. It keeps its own copy of the
/// task, so that a change of day under it leaves it whole.
class TaskItem {
public:
  /// A result row has no working buttons.
  TaskItem(const DailyTask& task, const TaskData& scheme, Ref<Node> selfTrans, int posId, bool isShowResult);
  ~TaskItem();
  TaskItem(const TaskItem&) = delete;
  TaskItem& operator=(const TaskItem&) = delete;

  int PosId() const { return posId_; }
  int TaskId() const { return task_.Id; }
  const DailyTask& Task() const { return task_; }
  const Ref<Node>& Self() const { return selfTrans_; }
  TaskGiftState GiftState() const;
  float Progress() const;
  Vec3 RewardImagePosition() const;

  /// Takes the task's present state and shows it.
  void RefreshView(const DailyTask& task);
  /// Slides in, fills from `oldCount` to `newCount`, slides out; then `onComplete`.
  void TaskResultHandle(int oldCount, int newCount, std::function<void()> onComplete);
  /// The claim and go buttons, for window rows.
  std::function<void(TaskItem&)> onClaim;
  std::function<void(TaskItem&)> onGo;

private:
  void OnClickRewardBtn();
  void SetClaimObj();
  void UpdateSlider();
  void UpdateSlider(int oldCount, int newCount, std::function<void()> onComplete);
  std::string CountText(int count) const;
  float Fraction(int count) const;

  DailyTask task_;
  TaskData scheme_;
  Ref<Node> selfTrans_;
  int posId_;
  Ref<Image> icon_;
  Ref<Slider> slider_;
  Ref<Text> sliderTxt_;
  Ref<Text> info_;
  Ref<Node> claimObj_;
  /// Made when the row first becomes claimable.
  Ref<Node> claimEffect_;
  Ref<Text> claimTxt_;
  Ref<Button> rewardBtn_;
  Ref<Image> rewardImg_;
  Ref<Text> rewardCount_;
  Ref<Button> goBtn_;
  Ref<Node> objReward_;
  Ref<Node> objComplete_;
  Ref<Node> objNormalBg_;
  Ref<Node> objDoneBg_;
  Ref<CanvasGroup> group_;
};

}  // namespace Zorvik

#pragma once

#include <map>
#include <memory>

#include "ui/window/BaseWindow.h"

namespace Engine {
class Image;
class Slider;
class Text;
class ScrollRect;
}  // namespace Engine

namespace Zorvik {

class AchievementItemView;
class TaskItem;

/// The day's tasks with their claims, the gift box that claims fill, the countdown to the next day, and the
/// achievements on a second tab.
class TaskView final : public UI::BaseWindow {
public:
  /// "hh:mm:ss", the hours counting on past a day.
  static std::string RemainTime2Str(int seconds);

protected:
  void Init() override;
  void OnShow() override;
  void OnClose() override;

private:
  enum class TaskGiftBoxState { Unfinished, CanGet, HasGotten };

  void BuildTaskRows();
  void RefreshTask();
  void RefreshGiftBox();
  void InitGiftContent();
  void UpdateSlider();
  void UpdateSliderUseAnim();
  void SetClaimObj();
  TaskGiftBoxState GiftState() const;
  float Progress() const;
  void RefreshRemainTime();
  void OnGotTaskItemReward(TaskItem& task);
  void OnTaskItemDone(int taskId);
  void OnGoTask(const TaskItem& task);
  void OnClickGiftBox();
  void OnClickTaskBtn();
  void OnClickAchievementBtn();
  void GenerateAchievementItems();
  void RefreshAchievement(int id);
  void OnClaimAchievement(AchievementItemView& view);
  void PlayScrollAnim(int viewIndex, float duration);
  void BindButtonUnlessLocked(std::string_view name, std::function<void()> action);
  /// Runs `action` once: when the reward's flight lands, or after a safety delay.
  static void FlyThenRun(int itemId, Vec3 start, std::function<void()> action);
  /// Holds the task rows and the tabs while a claim or a scroll is under way.
  static void SetInputLock(bool toLock);

  std::map<int, std::unique_ptr<TaskItem>> taskItemDict_;
  std::map<int, std::unique_ptr<AchievementItemView>> achievementViewDict_;
  Ref<Node> taskContent_;
  Ref<Slider> bigGiftSlider_;
  Ref<Text> bigGiftSliderTxt_;
  Ref<Text> giftInfo_;
  Ref<Node> claimObj_;
  Ref<Node> claimBadge_;
  Ref<Node> claimEffect_;
  Ref<Node> giftContentObj_;
  Ref<Text> giftContentTxt_;
  Ref<Node> giftContainer_;
  Ref<Text> timeTxt_;
  Ref<Node> taskNode_;
  Ref<Node> taskSelect_;
  Ref<Text> taskLabel_;
  Ref<Node> achievementNode_;
  Ref<Node> achievementSelect_;
  Ref<Text> achievementLabel_;
  Ref<Text> starText_;
  Ref<Node> achievementContent_;
  Ref<Node> achievementDotNode_;
  Timer remainTimer_;
  int remainTimeNum_ = 0;
  int mRemainTaskCnt_ = 0;
  bool isLockOperation_ = false;
  bool isScrolling_ = false;
};

}  // namespace Zorvik

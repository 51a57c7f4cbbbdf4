/*
 * Shows the daily tasks, their gift box and the tabs, with figures read from DailyTaskManager.
 * Each refresh first recomputes mRemainTaskCnt_, since the slider, the gift state and the claim
 * button are derived from it. A task claim takes two locks, flies the reward, grants it, and then
 * updates the row if the window still exists. isLockOperation_ holds this window's own buttons,
 * while SetInputLock goes through the manager's click lock; code that takes both must release
 * both. The achievement rows share these locks and the same flight helper.
 */
#include "progress/tasks/TaskView.h"

#include <fmt/format.h>

#include "core/app/GameDriver.h"
#include "core/config/ConfigManager.h"
#include "core/resource/RTemplate.h"
#include "core/resource/RTexture.h"
#include "core/util/GlobalFunction.h"
#include "economy/dots/RedSpotManager.h"
#include "economy/items/ItemChangeReason.h"
#include "engine/base/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "level/GoEliminateOriginType.h"
#include "progress/achievements/AchievementItemView.h"
#include "progress/achievements/AchievementManager.h"
#include "progress/tasks/ClaimEffect.h"
#include "progress/tasks/DailyTaskManager.h"
#include "progress/tasks/TaskGlobalConfig.h"
#include "progress/tasks/TaskItem.h"
#include "ui/window/UIManager.h"

namespace Zorvik {
namespace {

const RegisterComponent<TaskView> kRegistration("TaskView");

// Matches the nodes giftItem1 to giftItem4 that InitGiftContent looks up by name, so raising it
// needs further nodes in the layout.
constexpr int kGiftSlots = 4;
constexpr float kRewardFlyScale = 0.21f;
// The flight normally ends the claim; this bounds the lock should it never report back.
constexpr float kClaimSafetyDelay = 2.5f;
constexpr float kGiftBoxLockTime = 2;
// Used only for long scrolls; PlayScrollAnim picks shorter times of its own when the target is
// near.
constexpr float kAchievementScrollTime = 1.2f;
constexpr Color kSelectedTab{0.9607843f, 0.30980393f, 0.62352943f, 1};
constexpr Color kIdleTab{0.54509807f, 0.3372549f, 0.27450982f, 1};
constexpr std::int64_t kSecondsPerHour = 3'600;

}  // namespace

// The flight's callback and the safety timer share one action through the shared pointer.
// Whichever fires first empties it, and the other then finds nothing to run. A reward is therefore
// not granted twice when the flight lands and the timer still fires 2.5 seconds after the start.
void TaskView::FlyThenRun(int itemId, Vec3 start, std::function<void()> action) {
  auto once = std::make_shared<std::function<void()>>(std::move(action));
  const auto run = [once] {
    if (!*once) return;
    // Emptied before the call, so that an action which leads back here cannot run a second time.
    const auto act = std::exchange(*once, {});
    act();
  };
  GlobalFunction::ShowItemFlyAnimation(itemId, start, kRewardFlyScale, Owner::Run(), run);
  After(Owner::Run(), kClaimSafetyDelay, run, {.isAutoDestory = false});
}

void TaskView::SetInputLock(bool toLock) {
  DailyTaskManager::Instance().SetClickLock(toLock);
}

// 3661 gives "01:01:01" and 90000 gives "25:00:00", as the hours are not wrapped at 24.
std::string TaskView::RemainTime2Str(int seconds) {
  const int hours = seconds / kSecondsPerHour;
  const int minutes = seconds % kSecondsPerHour / 60;
  return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds % 60);
}

// The nodes are looked up first because the building and refreshing steps below use them without a
// check.
void TaskView::Init() {
  UiType.uiLayer = UILayer::Popup;
  taskContent_ = FindDeep<Node>("taskContent");
  bigGiftSlider_ = FindDeep<Slider>("bigGiftSlider");
  bigGiftSliderTxt_ = FindDeep<Text>("bigGiftSliderTxt");
  giftInfo_ = FindDeep<Text>("giftInfo");
  claimObj_ = FindDeep<Node>("claimObj");
  claimBadge_ = FindDeep<Node>("claimBadge");
  giftContentObj_ = FindDeep<Node>("giftContentObj");
  giftContentTxt_ = FindDeep<Text>("giftContentTxt");
  giftContainer_ = FindDeep<Node>("giftContainer");
  timeTxt_ = FindDeep<Text>("timeTxt");
  taskNode_ = FindDeep<Node>("Obj_TaskNode");
  taskSelect_ = FindDeep<Node>("Obj_TaskSelect");
  taskLabel_ = FindDeep<Text>("Txt_Task");
  achievementNode_ = FindDeep<Node>("Obj_AchievementNode");
  achievementSelect_ = FindDeep<Node>("Obj_AchievementSelect");
  achievementLabel_ = FindDeep<Text>("Txt_Achievement");
  starText_ = FindDeep<Text>("Txt_AchievementStar");
  achievementContent_ = FindDeep<Node>("VerticalGroup");
  achievementDotNode_ = FindDeep<Node>("Trans_AchievementBtnRedspotNode");

  const DailyTaskManager& tasks = DailyTaskManager::Instance();
  // Must be set before UpdateSlider, which reads it through Progress.
  mRemainTaskCnt_ = tasks.GiftNeedCnt() - tasks.GiftProgressCnt();
  BuildTaskRows();
  InitGiftContent();
  UpdateSlider();

  BindButtonUnlessLocked("closeBtn", [this] { Close(); });
  BindButtonUnlessLocked("maskBtn", [this] { Close(); });
  BindButtonUnlessLocked("boxClose", [this] { OnClickGiftBox(); });
  BindButtonUnlessLocked("tipBtn", [this] { giftContentObj_->SetActive(false); });
  BindButtonUnlessLocked("Btn_Task", [this] { OnClickTaskBtn(); });
  BindButtonUnlessLocked("Btn_Achievement", [this] { OnClickAchievementBtn(); });
  AddEvent(ConstDefine::Event_DailyTaskRefresh, [this] { RefreshTask(); });
  AddEvent(ConstDefine::Event_DailyTaskGiftBoxRefresh, [this] { RefreshGiftBox(); });

  // While achievements are not open, achievementViewDict_ stays empty, and the tab's search for a
  // claimable row finds nothing to scroll to.
  if (AchievementManager::Instance().Open()) {
    GenerateAchievementItems();
    RedSpotManager::Instance()
        .Get(RedSpotKey::DailyTask_Achievement)
        .ShowWhileCounting(achievementDotNode_, UILayer::Popup);
  }
}

// The lock is tested at the tap, not at the binding, so one binding serves the window through any
// number of claims.
void TaskView::BindButtonUnlessLocked(std::string_view name, std::function<void()> action) {
  BindButton(name, [this, action = std::move(action)] {
    if (!isLockOperation_) action();
  });
}

void TaskView::OnShow() {
  // The manager counts in ticks; the countdown here runs in whole seconds, with any fraction
  // dropped.
  remainTimeNum_ =
      static_cast<int>(DailyTaskManager::GetVaildRemainTime(TaskType::Day) / DailyTaskManager::kTicksPerSecond);
  RefreshRemainTime();
  // Guards against a second timer when the window is shown again without a close, which would make
  // the countdown run at double speed. OnClose empties the handle so that the next show can start
  // a new one.
  if (!remainTimer_)
    remainTimer_ = AddTimer(
        1, [this] { RefreshRemainTime(); }, true, true);
  SetClaimObj();
}

void TaskView::OnClose() {
  // A scroll that the closing cuts short would otherwise leave the input locked.
  if (std::exchange(isScrolling_, false)) SetInputLock(false);
  // The listener set in GenerateAchievementItems captures this window, so it has to be detached
  // before the window goes away.
  AchievementManager::Instance().SetListener(nullptr);
  RedSpotManager::Instance().Get(RedSpotKey::DailyTask_Achievement).Dispose();
  remainTimer_.Remove();
  remainTimer_ = {};
  BaseWindow::OnClose();
}

// Expects taskItemDict_ to be empty, because emplace keeps an existing entry under the same
// position. The position advances for skipped tasks too: if the second of three tasks has no time
// left, the rows are keyed 1 and 3.
void TaskView::BuildTaskRows() {
  int posId = 0;
  for (const auto& [key, handler] : DailyTaskManager::Instance().DailyTaskDict()) {
    ++posId;
    const DailyTask* task = handler->Data();
    if (!task || task->VaildTime < 1) continue;
    const TaskData* scheme = ConfigManager::Instance().taskDict.Find(task->Id);
    if (!scheme) continue;
    const Ref<Node> row = Resource::RTemplate::Instance().Instantiate(TEMPLATETYPE::UI, "TaskItemView", taskContent_);
    if (!row) continue;
    auto item = std::make_unique<TaskItem>(*task, *scheme, row, posId, false);
    item->onClaim = [this](TaskItem& claimed) { OnGotTaskItemReward(claimed); };
    item->onGo = [this](TaskItem& chosen) { OnGoTask(chosen); };
    taskItemDict_.emplace(posId, std::move(item));
  }
}

void TaskView::RefreshTask() {
  // The old rows go first, or BuildTaskRows could not store new ones under the same positions.
  taskItemDict_.clear();
  const DailyTaskManager& tasks = DailyTaskManager::Instance();
  mRemainTaskCnt_ = tasks.GiftNeedCnt() - tasks.GiftProgressCnt();
  BuildTaskRows();
  InitGiftContent();
  UpdateSlider();
  SetClaimObj();
}

// Recomputes the gift box part only and leaves the task rows as they are.
void TaskView::RefreshGiftBox() {
  const DailyTaskManager& tasks = DailyTaskManager::Instance();
  mRemainTaskCnt_ = tasks.GiftNeedCnt() - tasks.GiftProgressCnt();
  InitGiftContent();
  UpdateSlider();
  SetClaimObj();
}

void TaskView::InitGiftContent() {
  // A box of more than four items shows four of them; opening it grants them all.
  const OrderedMap<int, int>& gifts = DailyTaskManager::Instance().GiftDict();
  int slot = 0;
  for (const auto& [itemId, amount] : gifts) {
    if (++slot > kGiftSlots) break;
    const ItemData item = ConfigManager::Instance().GetItemDataByItemId(itemId);
    giftContainer_->FindDeep<Image>(fmt::format("giftItem{}", slot))
        ->SetSprite(Resource::RTexture::Instance().LoadSprite(item.icon));
  }
  // Two gifts show slots 1 and 2 and hide 3 and 4; six gifts show all four. Hiding matters on a
  // refresh, when an earlier box may have filled more slots.
  for (int i = 1; i <= kGiftSlots; ++i) {
    giftContainer_->FindDeep<Node>(fmt::format("giftItem{}", i))->SetActive(i <= static_cast<int>(gifts.size()));
  }
  giftContentTxt_->SetText("Rewards contain:");
  // The contents panel starts closed after each refresh and opens when the box is tapped before it
  // can be claimed.
  giftContentObj_->SetActive(false);
  giftInfo_->SetText(fmt::format("Complete {} Quests for Big Rewards", DailyTaskManager::Instance().GiftNeedCnt()));
}

// With 5 tasks needed and 2 remaining the result is 3 / 5 = 0.6. A need of 0 returns 0 before the
// division.
float TaskView::Progress() const {
  const int need = DailyTaskManager::Instance().GiftNeedCnt();
  if (mRemainTaskCnt_ == need || need == 0) return 0;
  return static_cast<float>(need - mRemainTaskCnt_) / static_cast<float>(need);
}

// The taken gift is tested first, since the remaining count alone would still report a finished
// box as claimable.
TaskView::TaskGiftBoxState TaskView::GiftState() const {
  if (DailyTaskManager::Instance().HasGottenGift()) return TaskGiftBoxState::HasGotten;
  return mRemainTaskCnt_ <= 0 ? TaskGiftBoxState::CanGet : TaskGiftBoxState::Unfinished;
}

void TaskView::UpdateSlider() {
  const DailyTaskManager& tasks = DailyTaskManager::Instance();
  bigGiftSlider_->SetValue(Progress());
  bigGiftSliderTxt_->SetText(fmt::format("{}/{}", tasks.GiftProgressCnt(), tasks.GiftNeedCnt()));
}

// mRemainTaskCnt_ must already hold the new count, as the end point comes from Progress while the
// start is whatever the slider shows now. The claim button is updated only when the bar arrives.
void TaskView::UpdateSliderUseAnim() {
  const float time = TaskConfig().GiftBoxSliderAnimTime;
  const float from = bigGiftSlider_->Value();
  const float to = Progress();
  const int need = DailyTaskManager::Instance().GiftNeedCnt();
  Tween::Value(*this, from, to, time, [this](float value) {
    bigGiftSlider_->SetValue(value);
  }).OnComplete(*this, [this] { SetClaimObj(); });
  Tween::Value(*this, from, to, time, [this, need](float value) {
    // The cast drops the fraction: with a need of 5, a value of 0.5 is 2.5 and reads "2/5".
    bigGiftSliderTxt_->SetText(fmt::format("{}/{}", static_cast<int>(static_cast<float>(need) * value), need));
  });
}

void TaskView::SetClaimObj() {
  const bool canGet = GiftState() == TaskGiftBoxState::CanGet;
  claimObj_->SetActive(canGet);
  claimBadge_->SetActive(canGet);
  // The running effect is destroyed before another starts, so repeated refreshes do not stack
  // effects on the button. The exchange also leaves the reference empty when the gift is not
  // claimable.
  if (claimEffect_) std::exchange(claimEffect_, {})->Destroy();
  if (canGet) claimEffect_ = PlayClaimEffect(claimObj_);
}

// Takes off one second before writing, so OnShow with 3600 seconds left displays "00:59:59" at
// once.
void TaskView::RefreshRemainTime() {
  const int next = std::max(0, remainTimeNum_) - 1;
  if (next == remainTimeNum_) return;
  if (next <= 0) {
    remainTimeNum_ = 0;
    return;
  }
  remainTimeNum_ = next;
  timeTxt_->SetText(RemainTime2Str(next));
}

void TaskView::OnGotTaskItemReward(TaskItem& task) {
  if (isLockOperation_) return;
  isLockOperation_ = true;
  SetInputLock(true);
  // Only the id is kept for the callback, because RefreshTask may destroy this TaskItem during the
  // flight.
  const int taskId = task.TaskId();
  const Ref<TaskView> window(*this);
  // The grant belongs to the run: it is made even if the window has closed meanwhile.
  FlyThenRun(ConfigManager::Instance().taskDict.ValueOr(taskId).rewardId, task.RewardImagePosition(), [window, taskId] {
    // Granted before OnTaskItemDone runs, so that the counts and task data read there are those
    // the grant has left.
    DailyTaskManager::Instance().GetTaskItemReward(taskId);
    SetInputLock(false);
    if (window) window->OnTaskItemDone(taskId);
  });
}

void TaskView::OnTaskItemDone(int taskId) {
  DailyTaskManager& tasks = DailyTaskManager::Instance();
  mRemainTaskCnt_ = tasks.GiftNeedCnt() - tasks.GiftProgressCnt();
  for (const auto& [posId, item] : taskItemDict_) {
    if (item->TaskId() != taskId) continue;
    // The manager keys its tasks by the id written as text, whereas the rows here are keyed by
    // position; hence the search by TaskId and the conversion.
    if (const DailyTaskHandlerPtr* handler = tasks.DailyTaskDict().Find(std::to_string(taskId)); handler) {
      if ((*handler)->Data()) item->RefreshView(*(*handler)->Data());
    }
  }
  UpdateSliderUseAnim();
  // Only the claim ends here. The slider may still be moving, and its end calls SetClaimObj.
  isLockOperation_ = false;
}

// Story tasks message the hall and close this window, and the two puzzle genres go straight to the
// game. A Pay task does nothing here.
void TaskView::OnGoTask(const TaskItem& task) {
  switch (task.Task().Genre) {
    case TaskGenre::Story:
      UIManager::Instance().SendWndMsg("HallView", UIMsgType::HallView_OpenRecommendBook, 0);
      UIManager::Instance().CloseWindow("TaskView");
      return;
    case TaskGenre::Elimate:
    case TaskGenre::Tool: GameDriver::Instance().GotoGame(GoEliminateOriginType::HallView_home, false); return;
    case TaskGenre::Pay: return;
  }
}

// One button has two uses: it reveals the contents until the box can be claimed, and also once it
// has been taken, and claims it in between.
void TaskView::OnClickGiftBox() {
  if (GiftState() != TaskGiftBoxState::CanGet) {
    giftContentObj_->SetActive(true);
    return;
  }
  // Blocks this window's guarded buttons for two seconds, so a second tap cannot claim again. The
  // manager's click lock is not taken here.
  isLockOperation_ = true;
  DailyTaskManager& tasks = DailyTaskManager::Instance();
  tasks.GetGiftBox();
  tasks.ClaimGiftBox([&tasks] {
    GlobalFunction::ShowGiftBox(tasks.GetCanReceiveGiftBoxRewards(), true, ItemChangeReason::DailyTaskReward,
                                ShowRewardViewReason::DailyTaskPopBox);
  });
  AddTimer(kGiftBoxLockTime, [this] { isLockOperation_ = false; });
  Log::Info("领取任务礼盒");
  RefreshGiftBox();
}

void TaskView::OnClickTaskBtn() {
  taskNode_->SetActive(true);
  taskSelect_->SetActive(true);
  taskLabel_->SetColor(kSelectedTab);
  achievementNode_->SetActive(false);
  achievementSelect_->SetActive(false);
  achievementLabel_->SetColor(kIdleTab);
}

void TaskView::OnClickAchievementBtn() {
  achievementNode_->SetActive(true);
  achievementSelect_->SetActive(true);
  achievementLabel_->SetColor(kSelectedTab);
  taskNode_->SetActive(false);
  taskSelect_->SetActive(false);
  taskLabel_->SetColor(kIdleTab);
  // The map runs in ascending id, so the lowest id with a waiting prize is scrolled to and the
  // search stops. The scroll uses the row's ViewIndex, since ids need not be consecutive.
  for (const auto& [id, view] : achievementViewDict_) {
    const AchievementItemModel* model = AchievementManager::Instance().Find(id);
    if (model && model->State == AchievementState::AcceptPrize)
      return PlayScrollAnim(view->ViewIndex(), kAchievementScrollTime);
  }
}

}  // namespace Zorvik

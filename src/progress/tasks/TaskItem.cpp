/*
 * Shows one task in a row of UI nodes and either passes its button clicks on or plays the row's
 * result animation. The claim state is worked out from the row's own copy of the task, and
 * SetClaimObj turns it into visible parts. Construction and RefreshView both go through
 * UpdateSlider and SetClaimObj, while TaskResultHandle overrides their look before it animates.
 * The tweens call back into the row through its node, and the row destroys that node when it goes.
 */
#include "progress/tasks/TaskItem.h"

#include <fmt/format.h>

#include "core/config/ConfigManager.h"
#include "core/resource/RTexture.h"
#include "core/timer/Timer.h"
#include "engine/base/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "progress/tasks/ClaimEffect.h"
#include "progress/tasks/TaskGlobalConfig.h"

namespace Zorvik {
namespace {

// An unfinished row shows the bar, so its text sits 30 higher than on a claimed row, where the bar
// is hidden.
constexpr Vec2 kInfoRaised{30, 30};
constexpr Vec2 kInfoLowered{30, 0};
// The reward stays above the button beneath it, whether that is the go or the claim button.
constexpr Vec2 kRewardRaised{0, 62};
// The counting text ends a little before the bar.
constexpr float kCountLead = 0.08f;
// The drop is scaled by the screen's height before use; the sideways exit is used as it stands.
constexpr float kEnterDrop = -500;
constexpr float kExitSlide = 1000;
// The fade keeps its own ease, whatever the slide uses.
constexpr Ease kFadeEase = Ease::InOutCubic;

}  // namespace

TaskItem::TaskItem(const DailyTask& task, const TaskData& scheme, Ref<Node> selfTrans, int posId, bool isShowResult)
    : task_(task), scheme_(scheme), selfTrans_(std::move(selfTrans)), posId_(posId) {
  // The paths must match the row's node layout, and all parts must be found before UpdateSlider
  // and SetClaimObj below use them.
  Node& root = *selfTrans_;
  icon_ = root.Find<Image>("icon");
  slider_ = root.Find<Slider>("center/slider");
  sliderTxt_ = root.Find<Text>("center/slider/text");
  info_ = root.Find<Text>("center/info");
  claimObj_ = root.Find<Node>("center/claimReward");
  claimTxt_ = root.Find<Text>("center/claimReward/text");
  rewardBtn_ = root.Find<Button>("Reward/rewardBtn");
  rewardImg_ = root.Find<Image>("Reward/icon");
  rewardCount_ = root.Find<Text>("Reward/icon/num");
  goBtn_ = root.Find<Button>("Reward/goBtn");
  objReward_ = root.Find<Node>("Reward");
  objComplete_ = root.Find<Node>("CompleteImg");
  objNormalBg_ = root.Find<Node>("normalBg");
  objDoneBg_ = root.Find<Node>("doneBg");
  group_ = root.GetOrAdd<CanvasGroup>();

  UpdateSlider();
  info_->SetText(fmt::format("<color=#8B5646>{}</color> <color=#FFB400>{}</color> <color=#8B5646>{}</color>",
                             scheme_.contentPre, scheme_.count, scheme_.contentSuf));
  SetClaimObj();
  claimTxt_->SetText("Claim Reward!");
  rewardImg_->SetSprite(Resource::RTexture::Instance().LoadItemIcon(scheme_.rewardId));
  rewardCount_->SetText(scheme_.rewardCount);
  icon_->SetSprite(Resource::RTexture::Instance().LoadSprite(scheme_.assets));
  // A result row leaves here with no click handlers, so its go button can be shown without doing
  // anything.
  if (isShowResult) return;
  rewardBtn_->OnClick(root, [this] { OnClickRewardBtn(); });
  goBtn_->OnClick(root, [this] {
    // The callback is looked up at the click, so the owner can set it after construction.
    if (onGo) onGo(*this);
  });
}

TaskItem::~TaskItem() {
  if (selfTrans_) selfTrans_->Destroy();
}

// The state is worked out again at each click. Nothing in the row changes here: the owner's
// onClaim makes the claim, and the row shows it once RefreshView gets the new state.
void TaskItem::OnClickRewardBtn() {
  switch (GiftState()) {
    case TaskGiftState::CanGet:
      Log::Info("领取奖励");
      if (onClaim) onClaim(*this);
      break;
    case TaskGiftState::Unfinished: Log::Info("任务还未完成"); break;
    case TaskGiftState::HasGotten: Log::Info("任务奖励已经领取"); break;
  }
}

// Not capped: 3 of 4 gives 0.75 and 12 of 10 gives 1.2. With a required count of 0, the first
// progress makes it 1.
float TaskItem::Progress() const {
  if (task_.AlreadyCount <= 0) return 0;
  return scheme_.count > 0 ? static_cast<float>(task_.AlreadyCount) / static_cast<float>(scheme_.count) : 1.0f;
}

// A claimed prize outranks everything else. Otherwise either the finished flag or a full count
// makes the row claimable.
TaskGiftState TaskItem::GiftState() const {
  if (task_.HasGottenPrize) return TaskGiftState::HasGotten;
  return task_.HasCompeleted || Progress() >= 1 ? TaskGiftState::CanGet : TaskGiftState::Unfinished;
}

Vec3 TaskItem::RewardImagePosition() const {
  return rewardImg_->GetNode().Position();
}

void TaskItem::RefreshView(const DailyTask& task) {
  // The copy must be replaced first, since both calls below read it.
  task_ = task;
  UpdateSlider();
  SetClaimObj();
}

// Some parts are set for certain states alone. When a row becomes claimable, the bar, the info
// text and the reward image stay as they last were.
void TaskItem::SetClaimObj() {
  const TaskGiftState state = GiftState();
  claimObj_->SetActive(state == TaskGiftState::CanGet);
  // The handle is emptied as the effect is destroyed, so a later claimable state makes a new one;
  // the next line's check keeps repeated refreshes from stacking effects.
  if (state == TaskGiftState::Unfinished && claimEffect_) std::exchange(claimEffect_, {})->Destroy();
  if (state == TaskGiftState::CanGet && !claimEffect_) claimEffect_ = PlayClaimEffect(claimObj_);
  objNormalBg_->SetActive(state != TaskGiftState::HasGotten);
  objDoneBg_->SetActive(state == TaskGiftState::HasGotten);
  objComplete_->SetActive(state == TaskGiftState::HasGotten);
  // This hides the go and claim buttons too, as both lie under the reward node.
  if (state == TaskGiftState::HasGotten) objReward_->SetActive(false);
  if (state != TaskGiftState::HasGotten) goBtn_->GetNode().SetActive(state == TaskGiftState::Unfinished);
  rewardBtn_->GetNode().SetActive(state == TaskGiftState::CanGet);
  if (state != TaskGiftState::CanGet) slider_->GetNode().SetActive(state == TaskGiftState::Unfinished);
  if (state == TaskGiftState::Unfinished) info_->GetNode().Rect().SetAnchoredPosition(kInfoRaised);
  if (state == TaskGiftState::HasGotten) info_->GetNode().Rect().SetAnchoredPosition(kInfoLowered);
  if (state == TaskGiftState::Unfinished) rewardImg_->GetNode().Rect().SetAnchoredPosition(kRewardRaised);
}

// Unlike Progress, this gives 1 for a required count of 0 even when nothing has been counted. It
// isn't capped either, so the caller limits the end of the fill.
float TaskItem::Fraction(int count) const {
  return scheme_.count > 0 ? static_cast<float>(count) / static_cast<float>(scheme_.count) : 1.0f;
}

std::string TaskItem::CountText(int count) const {
  return fmt::format("{}/{}", count, scheme_.count);
}

void TaskItem::UpdateSlider() {
  slider_->SetValue(Progress());
  sliderTxt_->SetText(CountText(task_.AlreadyCount));
}

// Two tweens run side by side, the bar for 0.45 seconds and the counting text for 0.37. From 5 to
// 23 with 20 required, the bar goes from 0.25 to 1 and the text counts from 5/20 to 20/20.
void TaskItem::UpdateSlider(int oldCount, int newCount, std::function<void()> onComplete) {
  const float time = TaskConfig().SliderAnimTime;
  const float from = Fraction(oldCount);
  const float end = std::min(1.0f, Fraction(newCount));
  slider_->SetValue(from);
  Tween::Value(*selfTrans_, from, end, time, [this](float value) {
    slider_->SetValue(value);
  }).OnComplete(*selfTrans_, [this, newCount, onComplete = std::move(onComplete)] {
    // Sets the exact count at the end, 23/20 in that example, because the counting text is cut to
    // whole numbers and stops at the capped end.
    sliderTxt_->SetText(CountText(newCount));
    if (onComplete) onComplete();
  });
  Tween::Value(*selfTrans_, from, end, std::max(0.0f, time - kCountLead), [this](float value) {
    sliderTxt_->SetText(CountText(static_cast<int>(static_cast<float>(scheme_.count) * value)));
  });
}

// Puts the row into its unfinished look first, whatever state the constructor found, so a task
// that has just been finished still shows its bar filling from the old count.
void TaskItem::TaskResultHandle(int oldCount, int newCount, std::function<void()> onComplete) {
  claimObj_->SetActive(false);
  objNormalBg_->SetActive(true);
  objDoneBg_->SetActive(false);
  goBtn_->GetNode().SetActive(true);
  rewardBtn_->GetNode().SetActive(false);
  rewardImg_->GetNode().Rect().SetAnchoredPosition(kRewardRaised);
  objComplete_->SetActive(false);
  slider_->SetValue(Fraction(oldCount));
  sliderTxt_->SetText(CountText(oldCount));

  const TaskGlobalConfig& config = TaskConfig();
  // The row comes to rest below where it was placed: 500 lower on a 9:16 screen, 562.5 lower on a
  // 1:2 one, where the scale is 1.125.
  const Vec3 rest = selfTrans_->LocalPosition() + Vec3(0, kEnterDrop * ResultHeightScale(), 0);
  Tween::MoveLocal(selfTrans_, rest, config.EnterAnimTime, config.ResultEase);
  Tween::Value(*selfTrans_, 0, 1, config.EnterAnimTime, [this](float alpha) {
    group_->SetAlpha(alpha);
  }).SetEase(kFadeEase);
  // Runs once the bar is full: the row waits, then slides right while it fades. `onComplete` hangs
  // on the slide, so the next step starts about 1.05 seconds after the call: 0.2 in, 0.45 filling,
  // 0.2 waiting and 0.2 out.
  const auto leave = [this, rest, onComplete = std::move(onComplete)] {
    const TaskGlobalConfig& timing = TaskConfig();
    Tween::MoveLocal(selfTrans_, rest + Vec3(kExitSlide, 0, 0), timing.EnterAnimTime, timing.ResultEase)
        .SetDelay(timing.StayTime)
        .OnComplete(*selfTrans_, onComplete);
    Tween::Value(*selfTrans_, 1, 0, timing.EnterAnimTime, [this](float alpha) { group_->SetAlpha(alpha); })
        .SetDelay(timing.StayTime)
        .SetEase(kFadeEase);
  };
  // The fill waits for the slide-in to end; started together, much of it would play while the row
  // is still moving and faint.
  After(*selfTrans_, config.EnterAnimTime,
        [this, oldCount, newCount, leave] { UpdateSlider(oldCount, newCount, leave); });
}

}  // namespace Zorvik

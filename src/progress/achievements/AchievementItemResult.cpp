/*
 * Builds a tip card for one achievement and plays it through: drop in, change of stars, slide out,
 * destruction. The constructor leaves the card transparent and above its resting place.
 * ResultHandle must follow, since it reveals the card and later destroys it; it schedules the
 * whole sequence at once by delays.
 */
#include "progress/achievements/AchievementItemResult.h"

#include <algorithm>

#include "core/timer/Timer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "progress/tasks/TaskGlobalConfig.h"
#include "ui/window/UIManager.h"

namespace Zorvik {
namespace {

// Above the screen, from where the card comes down into view.
constexpr float kStartY = 1200;
constexpr float kEnterDrop = -500;
constexpr float kExitSlide = 1000;
constexpr float kHoldTime = 1.5f;

// Uses one CanvasGroup per node, added on first need, so the fade in and the later fade out drive
// the same alpha.
void Fade(const Ref<Node>& node, float from, float to, float seconds, float delay) {
  const Ref<CanvasGroup> group = node->GetOrAdd<CanvasGroup>();
  Tween::Value(*node, from, to, seconds,
               [group](float alpha) {
                 if (group) group->SetAlpha(alpha);
               })
      .SetDelay(delay)
      .SetEase(Ease::InOutCubic);
}

}  // namespace

AchievementItemResult::AchievementItemResult(const AchievementItemModel& model) {
  const Ref<Node> card = UIManager::Instance().ShowTip("AchievementItemView");
  if (!card) return;
  // `onClaim` stays unset on this view, so a click on the card's buttons claims nothing.
  view_ = std::make_shared<AchievementItemView>(card, model.Id, 0, model.mMaxLevel);
  // As the claimable row shows it in the task window: a number fallen since, like a broken streak, shows the target.
  view_->Refresh(model);
  view_->SetState(AchievementState::AcceptPrize);
  card->SetLocalPosition(Vec3(0, kStartY * ResultHeightScale(), 0));
  card->GetOrAdd<CanvasGroup>()->SetAlpha(0);
  oldStarCnt_ = std::clamp(model.CurLevel - 1, 0, model.mMaxLevel);
  newStarCnt_ = std::clamp(model.CurLevel, 0, model.mMaxLevel);
}

void AchievementItemResult::ResultHandle(std::function<void()> onComplete) {
  // Without a card there is nothing to wait for; the callback still runs, so a caller that counts
  // finished cards is not held up.
  if (!view_) {
    if (onComplete) onComplete();
    return;
  }
  const TaskGlobalConfig& config = TaskConfig();
  const Ref<Node> card = view_->Self();
  view_->SetLevel(oldStarCnt_);
  // At a height scale of 1 the card drops from 1200 to 700. Start and drop share the scale, so
  // their proportion holds on other screens.
  const Vec3 rest = card->LocalPosition() + Vec3(0, kEnterDrop * ResultHeightScale(), 0);
  Tween::MoveLocal(card, rest, config.EnterAnimTime, config.ResultEase);
  Fade(card, 0, 1, config.EnterAnimTime, 0);
  // With an EnterAnimTime of 0.4 and a StayTime of 1, the stars change at 1.9 s, the exit starts
  // at 2.9 s and ends at 3.3 s.
  const float lit = config.EnterAnimTime + kHoldTime;
  After(*card, lit, [view = view_, stars = newStarCnt_] { view->SetLevel(stars); });
  Tween::MoveLocal(card, rest + Vec3(kExitSlide, 0, 0), config.EnterAnimTime, config.ResultEase)
      .SetDelay(lit + config.StayTime)
      .OnComplete(Owner::Run(), [card, onComplete = std::move(onComplete)] {
        if (card) card->Destroy();
        if (onComplete) onComplete();
      });
  Fade(card, 1, 0, config.EnterAnimTime, lit + config.StayTime);
}

}  // namespace Zorvik

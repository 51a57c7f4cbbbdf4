/*
 * Builds the achievement tab of TaskView, scrolls it and handles its claims.
 * GenerateAchievementItems creates the rows and registers a listener, through which later changes
 * reach RefreshAchievement. Claims use the same two locks and flight as the daily tasks.
 */
#include <fmt/format.h>

#include "core/resource/RTemplate.h"
#include "engine/tween/Tween.h"
#include "engine/ui/text/Text.h"
#include "progress/achievements/AchievementItemView.h"
#include "progress/achievements/AchievementManager.h"
#include "progress/tasks/TaskView.h"

namespace Zorvik {

void TaskView::PlayScrollAnim(int viewIndex, float duration) {
  constexpr float kRowHeight = 220;
  constexpr float kSpacing = 20;
  // Each row takes 220 + 20 = 240 units, so index 3 lies at 720. Starting from 0, index 1 (240)
  // takes 0.75 seconds and index 3, beyond 660, takes the full duration.
  const float target = viewIndex == 0 ? 0 : static_cast<float>(viewIndex) * (kRowHeight + kSpacing);
  const float distance = std::abs(target - achievementContent_->Rect().AnchoredPosition().y);
  const float time = distance < kRowHeight ? 0.35f : distance < 3 * kRowHeight ? 0.75f : duration;
  SetInputLock(true);
  // Lets OnClose know that this scroll holds the input lock and that it must release it.
  isScrolling_ = true;
  Tween::MoveAnchored(achievementContent_, Vec2(0, target), time).OnComplete(*this, [this] {
    isScrolling_ = false;
    SetInputLock(false);
  });
}

void TaskView::GenerateAchievementItems() {
  achievementViewDict_.clear();
  AchievementManager& achievements = AchievementManager::Instance();
  int viewIndex = 0;
  for (const auto& [id, model] : achievements.Models()) {
    if (!AchievementManager::CheckValid(id)) continue;
    const Ref<Node> row =
        Resource::RTemplate::Instance().Instantiate(TEMPLATETYPE::UI, "AchievementItemView", achievementContent_);
    if (!row) continue;
    // The index grows only for rows actually created. A gap would throw off the offsets in
    // PlayScrollAnim.
    auto view = std::make_unique<AchievementItemView>(row, id, viewIndex++, model.mMaxLevel);
    view->onClaim = [this](AchievementItemView& claimed) { OnClaimAchievement(claimed); };
    view->Refresh(model);
    achievementViewDict_.emplace(id, std::move(view));
  }
  achievements.SetListener([this](int id) { RefreshAchievement(id); });
  // Fills the star total at once, without waiting for a first change.
  RefreshAchievement(0);
}

// The star total is rewritten for any id; a row is refreshed only if both its view and its model
// exist.
void TaskView::RefreshAchievement(int id) {
  AchievementManager& achievements = AchievementManager::Instance();
  starText_->SetText(fmt::format("{} / {}", achievements.CurStarCnt(), achievements.MaxStarCnt()));
  const auto found = achievementViewDict_.find(id);
  const AchievementItemModel* model = achievements.Find(id);
  if (found != achievementViewDict_.end() && model) found->second->Refresh(*model);
}

void TaskView::OnClaimAchievement(AchievementItemView& view) {
  const AchievementItemModel* model = AchievementManager::Instance().Find(view.Id());
  // Checked before either lock is taken, so this return leaves nothing to release.
  if (isLockOperation_ || !model) return;
  isLockOperation_ = true;
  SetInputLock(true);
  const int id = view.Id();
  const Ref<TaskView> window(*this);
  FlyThenRun(model->CurRewardId(), view.GetRewardImgPos(), [window, id] {
    AchievementManager::Instance().TryGetReward(id);
    SetInputLock(false);
    if (window) window->isLockOperation_ = false;
  });
}

}  // namespace Zorvik

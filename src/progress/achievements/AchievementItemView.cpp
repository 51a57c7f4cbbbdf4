/*
 * Binds the named nodes of one achievement row and shows a model on them. Refresh pushes the whole
 * model through SetLevel, SetReward and SetState, and SetState alone decides which background,
 * button, check mark and effect are visible. The stored state also guards the claim buttons, so a
 * click counts only while the reward is waiting.
 */
#include "progress/achievements/AchievementItemView.h"

#include <fmt/format.h>

#include "core/resource/RTexture.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "progress/tasks/ClaimEffect.h"

namespace Zorvik {

// The node tree must hold all the names looked up here, since the results are used later without a
// test. The click handlers capture `this`, so the view must stay at its address while its buttons
// can be clicked.
AchievementItemView::AchievementItemView(Ref<Node> self, int id, int viewIndex, int maxLevel)
    : self_(std::move(self)), id_(id), viewIndex_(viewIndex) {
  Node& root = *self_;
  for (int i = 0; i < 3; ++i) stars_.push_back(root.FindDeep<Node>(fmt::format("star{}", i)));
  content_ = root.FindDeep<Text>("Txt_Content");
  progress_ = root.FindDeep<Slider>("Sli_Progress");
  progressText_ = root.FindDeep<Text>("Txt_Progress");
  rewardImg_ = root.FindDeep<Image>("Img_Reward");
  rewardCnt_ = root.FindDeep<Text>("Txt_RewardCnt");
  rewardBtn_ = root.FindDeep<Button>("Btn_Reward");
  leftRewardBtn_ = root.FindDeep<Button>("Btn_LeftReward");
  check_ = root.FindDeep<Node>("CheckTrans");
  normalBg_ = root.FindDeep<Node>("Obj_NormalBg");
  highlightBg_ = root.FindDeep<Node>("Obj_HighlightBg");
  doneBg_ = root.FindDeep<Node>("Obj_DoneBg");
  if (maxLevel == 1) {
    // The higher index goes first: erasing star 0 first would shift the others down and leave no
    // index 2. What remains is star 1, so level 1 of 1 lights it.
    for (const int outer : {2, 0}) {
      root.FindDeep<Node>(fmt::format("starSlot{}", outer))->SetActive(false);
      stars_.erase(stars_.begin() + outer);
    }
  }
  const auto claim = [this] {
    // SetState does not hide the left button, so this test is what makes it inert outside the
    // claimable state.
    if (state_ == AchievementState::AcceptPrize && onClaim) onClaim(*this);
  };
  rewardBtn_->OnClick(root, claim);
  leftRewardBtn_->OnClick(root, claim);
}

Vec3 AchievementItemView::GetRewardImgPos() const {
  return rewardImg_->GetNode().Position();
}

void AchievementItemView::Refresh(const AchievementItemModel& model) {
  const int num = model.Num();
  const bool claimable = model.State == AchievementState::AcceptPrize;
  // A claimable row whose number fell to 2 of 5 still reads "5 / 5", in line with the full bar
  // below.
  progressText_->SetText(fmt::format("{} / {}", claimable ? std::max(model.CurNum, num) : model.CurNum, num));
  progress_->SetValue(claimable ? 1.0f : model.Progress());
  SetLevel(model.CurLevel);
  content_->SetText(model.Content());
  SetReward(model.CurRewardId(), model.CurRewardCnt());
  SetState(model.State);
}

void AchievementItemView::SetLevel(int level) {
  if (stars_.empty() || static_cast<int>(stars_.size()) < level) return;
  for (int i = 0; i < static_cast<int>(stars_.size()); ++i) stars_[static_cast<std::size_t>(i)]->SetActive(i < level);
}

void AchievementItemView::SetReward(int rewardId, int count) {
  // Keeps the last icon and count when there is no reward to show. That happens at the last level:
  // with 3 levels and 3 rewards, CurLevel 3 lies past the list and the model gives 0 for both.
  if (rewardId == 0 || count == 0) return;
  rewardImg_->SetSprite(Resource::RTexture::Instance().LoadItemIcon(rewardId));
  rewardCnt_->SetText(count);
}

void AchievementItemView::SetState(AchievementState state) {
  state_ = state;
  rewardImg_->GetNode().SetActive(state != AchievementState::LevelMax);
  check_->SetActive(state == AchievementState::LevelMax);
  rewardBtn_->GetNode().SetActive(state == AchievementState::AcceptPrize);
  normalBg_->SetActive(state == AchievementState::Unfinished);
  highlightBg_->SetActive(state == AchievementState::AcceptPrize);
  doneBg_->SetActive(state == AchievementState::LevelMax);
  // A row that reaches its last level keeps the effect as it was.
  if (state != AchievementState::LevelMax) PlayAcceptPrizeEffect(state == AchievementState::AcceptPrize);
}

void AchievementItemView::PlayAcceptPrizeEffect(bool show) {
  // Hiding an effect that was never made does nothing, so rows that never become claimable do not
  // build one.
  if (acceptPrizeEffect_) {
    acceptPrizeEffect_->SetActive(show);
  } else if (show) {
    acceptPrizeEffect_ = PlayClaimEffect(self_);
  }
}

}  // namespace Zorvik

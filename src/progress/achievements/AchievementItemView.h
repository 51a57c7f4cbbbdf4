#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Node.h"
#include "progress/achievements/AchievementManager.h"

namespace Engine {
class Button;
class Image;
class Slider;
class Text;
}  // namespace Engine

namespace Zorvik {

/// One achievement as a row of the task window: its stars, text, bar, reward and claim.
class AchievementItemView {
public:
  /// A single-level achievement shows only the middle star.
  AchievementItemView(Ref<Node> self, int id, int viewIndex, int maxLevel);

  int Id() const { return id_; }
  int ViewIndex() const { return viewIndex_; }
  const Ref<Node>& Self() const { return self_; }
  Vec3 GetRewardImgPos() const;

  /// Shows the model as it stands; a claimable one shows a full bar.
  void Refresh(const AchievementItemModel& model);
  /// Lights the first `level` stars; a level beyond the stars changes nothing.
  void SetLevel(int level);
  void SetState(AchievementState state);
  /// Both claim buttons call this while the achievement can be claimed.
  std::function<void(AchievementItemView&)> onClaim;

private:
  void SetReward(int rewardId, int count);
  void PlayAcceptPrizeEffect(bool show);

  Ref<Node> self_;
  int id_;
  int viewIndex_;
  AchievementState state_ = AchievementState::Unfinished;
  std::vector<Ref<Node>> stars_;
  Ref<Text> content_;
  Ref<Slider> progress_;
  Ref<Text> progressText_;
  Ref<Image> rewardImg_;
  Ref<Text> rewardCnt_;
  Ref<Button> rewardBtn_;
  Ref<Button> leftRewardBtn_;
  Ref<Node> check_;
  Ref<Node> normalBg_;
  Ref<Node> highlightBg_;
  Ref<Node> doneBg_;
  /// Made on first use, then only shown or hidden.
  Ref<Node> acceptPrizeEffect_;
};

}  // namespace Zorvik

#pragma once

#include <functional>
#include <memory>

#include "progress/achievements/AchievementItemView.h"

namespace Zorvik {

/// A card that slides in from the top when an achievement has become claimable away from the hall, lights its new
/// star and slides out to the right.
class AchievementItemResult {
public:
  explicit AchievementItemResult(const AchievementItemModel& model);

  /// `onComplete` runs once the card has left; the card is then destroyed.
  void ResultHandle(std::function<void()> onComplete);

private:
  std::unique_ptr<AchievementItemView> view_;
  int oldStarCnt_ = 0;
  int newStarCnt_ = 0;
};

}  // namespace Zorvik

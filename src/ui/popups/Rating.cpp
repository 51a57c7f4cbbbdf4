/*
 * Gathers all that a press on a rating button sets off, so that windows need only one call.
 */
#include "ui/popups/Rating.h"

#include "bridge/SDKBridge.h"
#include "bridge/attribution/AdjustDotManager.h"
#include "core/save/CommonServerData.h"
#include "progress/achievements/AchievementManager.h"

namespace Zorvik::UI {
namespace {

/// "Write a review for the game".
constexpr int kReviewAchievement = 12007;

}  // namespace

void RecordRating() {
  // Set and saved before the bridge is called, so the record does not depend on what follows.
  CommonData().isClickRateUs = true;
  SaveCommonData();
  SDKBridge::Instance().RateUs();
  AdjustDotManager::Instance().TrackEvent(AdjustDotType::func_window_rate_click);
  AchievementManager::Instance().AddNum(kReviewAchievement, 1);
}

}  // namespace Zorvik::UI

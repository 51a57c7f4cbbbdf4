#pragma once

#include <vector>

#include "core/config/ShopRecords.h"
#include "core/singleton/Singleton.h"
#include "engine/base/Enum.h"

namespace Zorvik {

ENGINE_ENUM(ActivityType, None, Promotion);

struct CheckConditionResult {
  int resultCode = 0;  ///< -1 when the check failed.
  /// Related gifts that the new one replaces.
  std::vector<PromotionData> needRemoveActivities;
};

/// Tests a gift's trigger conditions: diamonds, level, shop visits, a related gift, and a chance that grows with
/// every failed draw.
class ActivityManager final : public Singleton<ActivityManager> {
public:
  struct ActivityCheckConditionsClass {
    ActivityType activityType = ActivityType::None;
    int activityId = 0;
    int activityConditionId = 0;
    int failCount = 1;
  };

  bool CheckActivityRule(ActivityType type, int giftId, int conditionId, CheckConditionResult& result);
  int GetContionCheckFailCount(ActivityType type, int giftId, int conditionId);
  void AddContionCheckFailCount(ActivityType type, int giftId, int conditionId);
  void ResetContionCheckFailCount(ActivityType type, int giftId, int conditionId);

  /// One per gift and condition, for this run only.
  std::vector<ActivityCheckConditionsClass> ActivityCheckConditions;

private:
  ActivityCheckConditionsClass* Find(ActivityType type, int giftId, int conditionId);
  ActivityCheckConditionsClass& FindOrAdd(ActivityType type, int giftId, int conditionId);
};

}  // namespace Zorvik

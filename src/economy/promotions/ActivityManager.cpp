/*
 * Decides whether a gift may be triggered, by running its conditions in a fixed order and stopping
 * at the first that fails. Fixed requirements come first and the random draw comes last, so only a
 * failed draw raises the fail count. That count is kept per type, gift and condition, and it
 * multiplies the chance of the next draw. A pass resets the count and the gift's shop visits, and
 * names the related gift that the new one replaces.
 */
#include "economy/promotions/ActivityManager.h"

#include "core/config/ConfigManager.h"
#include "economy/items/ItemManager.h"
#include "economy/promotions/PromotionManager.h"
#include "engine/base/Log.h"
#include "engine/platform/Random.h"
#include "level/EliminateManager.h"

namespace Zorvik {
namespace {

// A field of the related gift's condition with this value is not checked.
constexpr int kWaived = -1;
constexpr int kSecondsPerHour = 3600;

/// Ends a check that failed.
template <class Value>
bool Refuse(CheckConditionResult& result, fmt::format_string<Value&, Value&> line, Value have, Value need) {
  result.resultCode = -1;
  Log::Info(line, have, need);
  return false;
}

// Checks the related gift's purchase, the time since it, its activations and its state. Each check
// can be waived on its own.
bool PassesRelated(const ActivityConditionData& condition, const PromotionInfo& related, CheckConditionResult& result) {
  // A value of 1 demands a bought gift; any other value that is not waived demands one not bought.
  if (condition.actIsBought != kWaived && (condition.actIsBought == 1) != related.isBought) {
    return Refuse(result, "未到触发条件:关联礼包购买状态不符。 当前状态={0}， 需要的状态={1}", related.isBought,
                  condition.actIsBought == 1);
  }
  if (condition.actBoughtPassTime != kWaived && related.isBought) {
    // Widened to 64 bits before the multiplication, so a large number of hours can't overflow. A
    // wait of 2 hours needs 7200 seconds, so 5000 passed seconds are refused.
    const std::int64_t need = std::int64_t{static_cast<int>(condition.actBoughtPassTime)} * kSecondsPerHour;
    const std::int64_t passed = PromotionManager::curTime() - related.finishTime;
    if (passed < need) {
      return Refuse(result, "未到触发条件:关联礼包购买后的间隔时间不足。 当前间隔时间={0}， 需要的间隔时间={1}", passed,
                    need);
    }
  }
  if (condition.actActiveNum != kWaived && related.activeTimes < condition.actActiveNum) {
    return Refuse(result, "未到触发条件:关联礼包的激活次数不足。 当前次数={0}， 需要的次数={1}", related.activeTimes,
                  condition.actActiveNum);
  }
  // The state must match exactly, whereas the activation count above is a minimum.
  if (condition.actState != kWaived && related.state != condition.actState) {
    return Refuse(result, "未到触发条件:关联礼包的状态不符。 当前状态={0}， 需要的状态={1}", related.state,
                  condition.actState);
  }
  Log::Info("关联检测通过，如果礼包检测通过，且关联礼包非自己，则移除关联的礼包");
  return true;
}

}  // namespace

bool ActivityManager::CheckActivityRule(ActivityType type, int giftId, int conditionId, CheckConditionResult& result) {
  Log::Info("开始检测礼包ID={0}， 礼包条件={1}", giftId, conditionId);
  // Cleared first, so a result object that is used again carries over no old code or gifts.
  result = {};
  const ActivityConditionData condition = ConfigManager::Instance().GetActivityConditionById(conditionId);
  auto& promotions = PromotionManager::Instance();
  const bool isPromotion = type == ActivityType::Promotion;

  const int diamonds = ItemManager::Instance().GetItemCount(Item::Diamond);
  // For diamonds, level and shop visits, a requirement below 1 means that there is none.
  if (condition.diamGreator >= 1 && diamonds < condition.diamGreator) {
    return Refuse(result, "未到触发条件:钻石数量。 拥有的钻石数量={0}， 需要的钻石数量={1}", diamonds,
                  condition.diamGreator);
  }
  const int level = EliminateManager::Instance().Prepare2Level();
  if (condition.level >= 1 && level < condition.level) {
    return Refuse(result, "未到触发条件:未到达指定关卡数。 当前关卡数={0}， 需要的关卡数={1}", level, condition.level);
  }
  if (condition.goShopNum >= 1) {
    const int visits = isPromotion ? promotions.goShopCountDic[giftId] : 0;
    if (visits < condition.goShopNum) {
      return Refuse(result, "未到触发条件:进入商店的次数不够。 当前进入商店次数={0}， 需要的进入商店次数={1}", visits,
                    condition.goShopNum);
    }
  }
  PromotionData replaced;
  const PromotionData related = ConfigManager::Instance().GetPromotionDataById(condition.relateAct);
  if (isPromotion && related.id > 0) {
    Log::Info("检测到关联礼包。 礼包ID={0}", related.id);
    if (!PassesRelated(condition, promotions.GetPromotionInfoByData(related), result)) return false;
    // A gift may name itself as related, for example to wait after its own purchase; it is then
    // tested but not listed for removal.
    if (related.id != giftId) replaced = related;
  }
  // Only a gift that is not yet ticking draws: one on offer keeps its place.
  const PromotionInfo own = promotions.GetPromotionInfoByData(ConfigManager::Instance().GetPromotionDataById(giftId));
  if (own.IsNew()) {
    const float draw = Random::Value();
    // The count starts at 1 and grows by one with each failed draw. With a probability of 0.2 the
    // chance is 0.2 at first, 0.4 after one failure and 0.6 after two.
    const float chance =
        condition.probability * static_cast<float>(GetContionCheckFailCount(type, giftId, conditionId));
    if (draw > chance) {
      AddContionCheckFailCount(type, giftId, conditionId);
      return Refuse(result, "未到触发条件:概率不足。 当前概率={0}， 需要的概率={1}", draw, chance);
    }
  }
  // Reached only when every check has passed, so a refused gift keeps its visits and its grown
  // chance.
  ResetContionCheckFailCount(type, giftId, conditionId);
  promotions.goShopCountDic[giftId] = 0;
  // Filled in last, so a refused check never asks for a gift to be removed.
  if (replaced.id > 0) result.needRemoveActivities.push_back(replaced);
  return true;
}

int ActivityManager::GetContionCheckFailCount(ActivityType type, int giftId, int conditionId) {
  return FindOrAdd(type, giftId, conditionId).failCount;
}

void ActivityManager::AddContionCheckFailCount(ActivityType type, int giftId, int conditionId) {
  if (ActivityCheckConditionsClass* found = Find(type, giftId, conditionId)) {
    ++found->failCount;
  } else {
    // A new entry already starts at 1, so it is not raised further here.
    FindOrAdd(type, giftId, conditionId);
  }
}

void ActivityManager::ResetContionCheckFailCount(ActivityType type, int giftId, int conditionId) {
  // Without an entry there is nothing to reset, as a later one starts at 1 anyway.
  if (ActivityCheckConditionsClass* found = Find(type, giftId, conditionId)) found->failCount = 1;
}

ActivityManager::ActivityCheckConditionsClass* ActivityManager::Find(ActivityType type, int giftId, int conditionId) {
  const auto found = std::ranges::find_if(ActivityCheckConditions, [&](const ActivityCheckConditionsClass& entry) {
    return entry.activityType == type && entry.activityId == giftId && entry.activityConditionId == conditionId;
  });
  return found == ActivityCheckConditions.end() ? nullptr : &*found;
}

// The reference points into the vector, so it holds only until another entry is added.
ActivityManager::ActivityCheckConditionsClass& ActivityManager::FindOrAdd(ActivityType type, int giftId,
                                                                          int conditionId) {
  if (ActivityCheckConditionsClass* found = Find(type, giftId, conditionId)) return *found;
  return ActivityCheckConditions.emplace_back(ActivityCheckConditionsClass{type, giftId, conditionId, 1});
}

}  // namespace Zorvik

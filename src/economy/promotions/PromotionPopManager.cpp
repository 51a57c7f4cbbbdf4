/*
 * Picks a place's open, paid gifts for pop-ups and remembers the last one shown for each gift
 * type.
 */
#include "core/config/ConfigManager.h"
#include "core/timer/TimerManager.h"
#include "economy/promotions/PromotionManager.h"
#include "engine/platform/Clock.h"

namespace Zorvik {

std::vector<PromotionData> PromotionPopManager::GetPopWindowByViewType(PromotionActiveType place) {
  std::vector<PromotionData> gifts;
  for (const auto& [id, info] : PromotionManager::Instance().promotionGiftDic) {
    const PromotionData gift = ConfigManager::Instance().GetPromotionDataById(id);
    if (PromotionGiftType{gift.type} == PromotionGiftType::Free || PromotionActiveType{gift.activeType} != place ||
        info->State() != PromotionGiftState::Open) {
      continue;
    }
    // Asked last because a yes is recorded: asking for a closed gift would use up its turn.
    if (CheckGiftCanPopWindow(gift)) gifts.push_back(gift);
  }
  return gifts;
}

bool PromotionPopManager::CheckGiftCanPopWindow(const PromotionData& gift) {
  const std::int64_t now = PromotionManager::curTime();
  GiftPopInfo* popped = giftPopDic.Find(PromotionGiftType{gift.type});
  if (!popped) {
    giftPopDic.Add(PromotionGiftType{gift.type}, {gift.id, now});
    return true;
  }
  // At 14400 seconds, a gift popped at 1000 is held back through 15400. Another gift of its type
  // pops at once and replaces the entry, which frees the first one.
  if (popped->id == gift.id && now - popped->lastPopTime <= intervalPopTime) return false;
  *popped = {gift.id, now};
  return true;
}

void PromotionPopManager::ShiftMoments(const ClockSet& set) {
  for (auto& [type, popped] : giftPopDic) MoveBack(popped.lastPopTime, set.seconds);
}

}  // namespace Zorvik

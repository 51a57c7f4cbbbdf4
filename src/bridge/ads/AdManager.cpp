/*
 * Decides when the video gift box appears in a level, from the moves made, the moves left and the
 * special pieces made. Each check takes a snapshot of the level, tries its rules in turn and
 * publishes the first that is due. While a gift shows, no rule can fire until CloseAdGift is
 * called.
 */
#include "bridge/ads/AdManager.h"

#include <utility>

#include "core/ConstDefine.h"
#include "match3/board/Managers.h"
#include "match3/rules/turn/LevelStateManager.h"
#include "match3/rules/turn/StepManager.h"
#include "progress/recorders/RecorderManager.h"

namespace Zorvik {
namespace {

constexpr int kMovesBetweenGifts = 10;
constexpr int kMovesWithoutSpecialPiece = 5;
constexpr int kLastMoves = 3;

}  // namespace

AdGiftMoment AdGiftMoment::Now() {
  // With no level running this gives isGaming false, which CanShowGift refuses.
  if (!Managers::stepManager || !Managers::stateManager) return {};
  RecorderManager& recorders = RecorderManager::Instance();
  return {.isGaming = Managers::stateManager->State == LevelState::Gaming,
          .movesLeft = Managers::stepManager->LeftSteps(),
          .specialPiecesMade = recorders.GetCount(RecorderType::Make_tools),
          .movesWithoutSpecialPiece = recorders.GetCount(RecorderType::No_make_tools_step_continuous)};
}

void AdManager::CheckIsCanGenerateAdGift(bool useStep, bool allFallDownComplete, const AdGiftMoment& moment) {
  // Moves made while a gift is showing are not added to totalUseStep_.
  if (!CanShowGift(moment)) return;
  if (useStep) ++totalUseStep_;
  if (!isCloseAddByHimself_) {
    if (allFallDownComplete) TryTriggerAdGift(AdGiftTriggerReason::NoCombinePropUseStep, moment);
    TryTriggerAdGift(AdGiftTriggerReason::TotalUseStep, moment);
  }
  TryTriggerAdGift(AdGiftTriggerReason::TotalLeftStep, moment);
}

void AdManager::TryTriggerAdGift(AdGiftTriggerReason reason, const AdGiftMoment& moment) {
  // Checked again for each reason, since an earlier one in the same check may just have shown a
  // gift. CanShowGift goes first because IsDue can use up the owed gift.
  if (CanShowGift(moment) && IsDue(reason, moment)) ShowAdGift();
}

void AdManager::ShowAdGift() {
  // The state changes before publishing, so listeners already see the gift as showing.
  totalUseStep_ = 0;
  isShowElimateAdGift_ = true;
  Bus::Publish(ConstDefine::Event_ShowAdGift, true);
}

void AdManager::CloseAdGift(bool byHimself) {
  isCloseAddByHimself_ = byHimself;
  isShowElimateAdGift_ = false;
}

bool AdManager::CanShowGift(const AdGiftMoment& moment) const {
  return !isShowElimateAdGift_ && moment.isGaming && moment.movesLeft > 0;
}

bool AdManager::IsDue(AdGiftTriggerReason reason, const AdGiftMoment& moment) {
  switch (reason) {
    case AdGiftTriggerReason::TotalUseStep: return totalUseStep_ >= kMovesBetweenGifts;
    case AdGiftTriggerReason::NoCombinePropUseStep: return moment.movesWithoutSpecialPiece >= kMovesWithoutSpecialPiece;
    // Only exactly 3 moves left count, not 4 or 2.
    case AdGiftTriggerReason::TotalLeftStep: return moment.movesLeft == kLastMoves;
    case AdGiftTriggerReason::CombineFirstProp:
      if (moment.specialPiecesMade == 1) isCombineFirstProp_ = true;
      // After a close by himself the exchange is not reached, so the owed gift is kept.
      return !isCloseAddByHimself_ && std::exchange(isCombineFirstProp_, false);
  }
  return false;
}

}  // namespace Zorvik

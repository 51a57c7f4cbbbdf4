#pragma once

#include "core/singleton/Singleton.h"

namespace Zorvik {

enum class AdGiftTriggerReason { TotalUseStep, CombineFirstProp, NoCombinePropUseStep, TotalLeftStep };

/// Chooses the moments of a level at which the video gift box appears, and publishes `Event_ShowAdGift` then.
class AdManager final : public Singleton<AdManager> {
public:
  /// Called with (true, false) for each move, and with (false, true) when the board has come to rest after one.
  void CheckIsCanGenerateAdGift(bool useStep, bool allFallDownComplete);
  void TryTriggerAdGift(AdGiftTriggerReason reason);
  void ShowAdGift();
  /// After a close `byHimself`, only the last-moves rule shows another gift.
  void CloseAdGift(bool byHimself);

  bool IsShowElimateAdGift() const { return isShowElimateAdGift_; }

private:
  bool CanShowGift() const;
  bool TakeFirstPropGift();

  /// Since the last gift, across levels.
  int totalUseStep_ = 0;
  int noCombinePropStep_ = 0;
  /// The gift for a level's first special piece is still owed.
  bool isCombineFirstProp_ = false;
  bool isShowElimateAdGift_ = false;
  bool isCloseAddByHimself_ = false;
};

}  // namespace Zorvik

#pragma once

#include "core/singleton/Singleton.h"

namespace Zorvik {

enum class AdGiftTriggerReason { TotalUseStep, CombineFirstProp, NoCombinePropUseStep, TotalLeftStep };

/// What the gift's rules need to know of the level.
struct AdGiftMoment {
  /// Of the running level; with none running, no gift can show.
  static AdGiftMoment Now();

  bool isGaming = false;
  int movesLeft = 0;
  int specialPiecesMade = 0;
  int movesWithoutSpecialPiece = 0;
};

/// Chooses the moments of a level at which the video gift box appears, and publishes `Event_ShowAdGift` then.
class AdManager final : public Singleton<AdManager> {
public:
  /// Called with (true, false) for each move, and with (false, true) when the board has come to rest after one.
  void CheckIsCanGenerateAdGift(bool useStep, bool allFallDownComplete,
                                const AdGiftMoment& moment = AdGiftMoment::Now());
  void TryTriggerAdGift(AdGiftTriggerReason reason, const AdGiftMoment& moment = AdGiftMoment::Now());
  void ShowAdGift();
  /// After a close `byHimself`, only the last-moves rule shows another gift.
  void CloseAdGift(bool byHimself);

  bool IsShowElimateAdGift() const { return isShowElimateAdGift_; }

private:
  bool CanShowGift(const AdGiftMoment& moment) const;
  bool IsDue(AdGiftTriggerReason reason, const AdGiftMoment& moment);

  /// Since the last gift, across levels.
  int totalUseStep_ = 0;
  /// The gift for a level's first special piece is still owed.
  bool isCombineFirstProp_ = false;
  bool isShowElimateAdGift_ = false;
  bool isCloseAddByHimself_ = false;
};

}  // namespace Zorvik

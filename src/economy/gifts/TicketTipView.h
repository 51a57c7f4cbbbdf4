#pragma once

#include "ui/window/BaseWindow.h"

namespace Zorvik::UI {

/// Tells the player that tickets are won in the puzzles, and leads there. From the third showing of a day it goes
/// straight to the puzzles.
class TicketTipView final : public BaseWindow {
public:
  static constexpr int kCouponShowingsPerDay = 2;

  /// The puzzles' start window, from the story or the hall; elsewhere nothing.
  static void GoToPuzzles();

protected:
  void Init() override;
  void OnShow() override;
  void OnClose() override;
  void OnDestroy() override;

private:
  void PlayCoupon();
  void ReleaseCouponLock();
  void OnMaskClick();

  Ref<Node> coupon_;
  bool isCouponLocked_ = false;
};

}  // namespace Zorvik::UI

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/config/ShopRecords.h"
#include "economy/promotions/PromotionManager.h"
#include "ui/window/BaseWindow.h"

namespace Zorvik::UI {

/// The pop-up of one promotion: its picture, ribbon and headline reward, a buy button and a way to the shop. It
/// closes on any successful purchase and when its gift's time runs out.
class PromotionPopWindow : public BaseWindow {
public:
  /// Shows the window that suits the gift's good; empty for a good that is neither a pack nor diamonds.
  static Ref<PromotionPopWindow> Open(const PromotionData& gift);
  static bool IsAnyShown();
  /// Whether one is shown over `window`, which may wait for it to close.
  static bool IsAnyShownOver(const BaseWindow& window);
  /// Whether the window that would show the gift is shown already, with an offer of its own.
  static bool IsWindowTaken(const PromotionData& gift);

  void InitData(const PromotionData& gift);
  const PromotionData& Data() const { return data_; }
  /// Run once, when the window closes.
  std::function<void()> onClose;

protected:
  /// The rewards after the headline one.
  virtual void ShowOtherRewards(const std::vector<RewardObject>& /*rewards*/) {}

private:
  void Init() override;
  void OnClose() override;

  void BuyItem() const;
  void OnTimeChanged(const GiftTimes& times);
  void OnPayCallbackReward(const std::string& productId);

  PromotionData data_;
  Scope timeListener_;
};

class PromotionPopWindGemsView final : public PromotionPopWindow {};

class PromotionPopWindPackView final : public PromotionPopWindow {
private:
  void ShowOtherRewards(const std::vector<RewardObject>& rewards) override;
};

}  // namespace Zorvik::UI

#pragma once

#include <memory>
#include <vector>

#include "core/config/ShopRecords.h"
#include "core/util/Collections.h"
#include "economy/shop/GoodItem.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "ui/window/BaseWindow.h"

namespace Engine {
class ScrollRect;
class Text;
}  // namespace Engine

namespace Zorvik::UI {

class PromotionBannerView;

/// Sells the packs and the diamonds. It only starts purchases: every result is granted by the run's receiver, or by
/// the hall, so that a purchase answered after the shop has closed is not lost.
class ShopView final : public BaseWindow {
public:
  /// Packs first shown, and diamond goods; the rest wait for the more button.
  static constexpr int kShownPacks = 2;
  static constexpr int kShownDiamondGoods = 3;

  /// The goods of the shop of that type, cheapest first.
  static std::vector<GoodData> ShopGoods(int type);

protected:
  void Init() override;
  void OnShow() override;
  void OnClose() override;

private:
  void RefreshView();
  void AddCards(const std::vector<GoodData>& goods, const Ref<Node>& cardTemplate, int shownCount);
  void OnDiamondChange(int value);
  void ShowShopItemsAnim();
  void ShowItemAnim(int index);
  void OnMoreClick();
  void DropBoughtUp();
  void ShowNextOfType(int type);
  void AddPromotionBanner();
  void CloseBanner();
  bool IsBanner(const Node& child) const;
  void ShowGiftPopWindow();
  Routine OpenPromotionPop();

  Ref<Text> diamondText_;
  Ref<Node> giftItem_;
  Ref<Node> diamondItem_;
  Ref<Node> content_;
  Ref<Node> moreBtn_;
  Ref<Node> viewMask_;
  Ref<ScrollRect> scrollRect_;
  Ref<PromotionBannerView> promotionBannerView_;
  std::vector<std::unique_ptr<GoodItem>> cards_;
  std::vector<GoodItem*> moreItemList_;
  std::vector<PromotionData> popPds_;
  std::size_t curShowIndex_ = 0;
  int lastDiamondNum_ = 0;
  Tween countTween_;
};

}  // namespace Zorvik::UI

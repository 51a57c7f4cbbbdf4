#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Prelude.h"
#include "core/config/ShopRecords.h"
#include "economy/promotions/PromotionManager.h"
#include "engine/scene/Node.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Zorvik::UI {

class ScrollPageComponent;

/// One card of the shop's promotion banner: the offer, its price or claim button, and its countdown.
class PromotionBannerItem {
public:
  PromotionBannerItem(const Ref<Node>& source, const Ref<Node>& parent, const PromotionData& data);
  PromotionBannerItem(const PromotionBannerItem&) = delete;
  PromotionBannerItem& operator=(const PromotionBannerItem&) = delete;

  const PromotionData& Data() const { return data_; }
  const Ref<Node>& ItemGo() const { return itemGo_; }
  bool IsResident() const { return isResident_; }
  /// Its gift sells the good of that store product.
  bool Sells(const std::string& productId) const;
  /// Ends its listeners and destroys its object.
  void RemovedItem();

private:
  void InitData();
  void ShowRewards(const GoodData& good);
  void RefreshOpenState(int id, bool isOpen);
  void OnTimeChanged(const GiftTimes& times);
  void OnPayCallback(const std::string& productId);
  void EnableItem(bool isEnable);
  Ref<Node> Part(std::string_view name) const { return itemGo_->FindDeep(name); }

  PromotionData data_;
  Ref<Node> itemGo_;
  Scope listeners_;
  bool isResident_ = false;
};

/// The shop's scroller of promotion cards. The shop window calls `Init` when it opens and `OnClose` when it closes;
/// however else the view goes, it hands the shop's place back too.
class PromotionBannerView final : public Component {
public:
  void Init();
  void OnClose();

  int CardCount() const { return static_cast<int>(bannerItems_.size()); }

private:
  void Awake() override;
  void OnDestroy() override;

  void InitGiftItems();
  void AddGiftItem(const PromotionData& gift);
  void ClearAllGiftItem();
  void OnFreeGiftRefresh(bool isOpen);
  void MoveFreeGiftCard(bool isOpen);
  void OnPayCallback(const std::string& productId);
  void RemoveGiftItem(const PromotionBannerItem& card);

  Ref<Node> bannerItem_;
  Ref<Node> bannerScroll_;
  Ref<Node> content_;
  std::vector<std::unique_ptr<PromotionBannerItem>> bannerItems_;
  Scope events_;
  bool isOpen_ = false;
};

}  // namespace Zorvik::UI

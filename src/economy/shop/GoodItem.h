#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/config/ShopRecords.h"
#include "engine/scene/Node.h"

namespace Zorvik::UI {

/// One card of the shop: a pack with its rewards, or a heap of diamonds, with its price on the buy button.
class GoodItem {
public:
  /// `index` is the card's place in its list, from 1.
  GoodItem(const Ref<Node>& card, const Ref<Node>& parent, int index);

  void UpdateItem(const GoodData& good);
  void SetVisible(bool visible) { transform_->SetActive(visible); }
  bool IsVisible() const { return transform_->IsActive(); }
  const Ref<Node>& Transform() const { return transform_; }
  int Type() const { return good_.type; }
  /// The good has not reached its limit of purchases.
  bool IsBuyable() const;
  /// Once bought up, its button takes no more taps.
  void RefreshBuyable();

  /// The store's price when it lists the product, or else the table's in dollars.
  static std::string PriceText(const GoodData& good);
  /// The ribbon's text; none for a label without one.
  static std::optional<std::string_view> LabelText(int label);
  /// Columns of the pack's grid of rewards besides the first.
  static int GridColumns(int extraRewards) { return extraRewards < 5 ? 2 : 3; }

private:
  void ShowPack(const GoodData& good);
  void Buy() const;

  Ref<Node> transform_;
  int index_;
  GoodData good_;
};

}  // namespace Zorvik::UI

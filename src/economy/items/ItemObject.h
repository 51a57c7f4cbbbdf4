#pragma once

#include <cstdint>

#include "economy/items/ItemServerData.h"

namespace Zorvik {

/// The count and price of one item, kept within their limits. The `ItemManager` saves what changes here.
class ItemObject {
public:
  static constexpr int DIAMOND_UPPER_LIMINT = 999'999;
  static constexpr int TICKET_UPPER_LIMINT = 9999;

  /// The most of `item` that can be owned.
  static int UpperLimit(Item item);

  /// None of it, at its initial price.
  explicit ItemObject(Item item);
  explicit ItemObject(const ItemServerData& data);

  const ItemServerData& Data() const { return data_; }

  /// Unlimited lives are never counted, whatever a save file or a debug command put there.
  int GetCount() const { return IsAddInfiniteLife() ? 0 : data_.RemainCount; }
  /// Buying a booster also raises its price. Unlimited lives are handed on, not counted.
  void IncreaseCount(int amount, bool isBuy);
  /// Ends at 0, and leaves an infinite booster alone.
  void DecreaseCount(std::int64_t amount);
  /// Knows no upper limit.
  void SetCount(int count);

  /// 0 for an infinite booster and for all that is no booster.
  int GetPrice() const { return IsCanChangePrice() ? data_.CurPrice : 0; }
  void IncreasePrice(std::int64_t amount);
  void DecreasePrice(std::int64_t amount) { IncreasePrice(-amount); }
  /// Makes a booster cheaper for a player who has not signed in for days. True when it applied.
  bool UpdatePrice();
  static std::int64_t CalculatePrice(int days);

  bool HadPaid() const { return IsNeedCostDiamond() && data_.HadPaid; }
  bool IsInfinite() const { return isInfinite_; }
  void SetItemInfinite(bool isInfinite) { isInfinite_ = isInfinite && IsNeedCostDiamond(); }
  /// True for the six boosters.
  bool IsNeedCostDiamond() const;
  bool IsCanChangePrice() const { return IsNeedCostDiamond() && !isInfinite_; }
  bool IsAddInfiniteLife() const { return data_.Type == Item::HP_15_MIN; }
  /// The unlimited lives that so many of this item give, in seconds: 0 for any other item.
  std::int64_t UnlimitedSeconds(int amount) const;

private:
  void StoreCount(std::int64_t count);

  ItemServerData data_;
  bool isInfinite_ = false;
};

}  // namespace Zorvik

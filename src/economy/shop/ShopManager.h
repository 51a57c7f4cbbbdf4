#pragma once

#include <string>

#include "core/singleton/Singleton.h"
#include "engine/base/OrderedMap.h"

namespace Zorvik {

/// Counts the purchases of each good.
class ShopManager final : public Singleton<ShopManager> {
public:
  void LoadServerData();
  void SaveServerData();

  int GetBuyCount(int goodId) const { return goodBuyMap_.ValueOr(goodId); }
  /// The count reaches the file with the next save of the common record.
  void AddBuyCount(int goodId);
  /// A limit of 0 is none.
  bool IsCanBuy(int goodId, int limit) const { return limit == 0 || GetBuyCount(goodId) < limit; }
  /// The key under which the grant of a store purchase notes it until the common record counts it: the count of
  /// payments with this one, and the good.
  static std::string PurchaseClaim(int payCount, int goodId);

private:
  /// Counts the store purchases that were granted and never counted, as a kill between the two leaves them.
  void FinishPurchases();

  OrderedMap<int, int> goodBuyMap_;
};

}  // namespace Zorvik

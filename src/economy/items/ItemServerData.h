#pragma once

#include <optional>
#include <string>

#include "core/save/ServerDataType.h"
#include "economy/items/Item.h"
#include "engine/base/OrderedMap.h"

namespace Zorvik {

struct ItemServerData {
  Item Type = Item::None;
  int RemainCount = 0;
  /// In diamonds, for a booster.
  int CurPrice = 0;
  bool HadPaid = false;

  template <class Archive>
  void Fields(Archive& ar) {
    ar("Type", Type);
    ar("RemainCount", RemainCount);
    ar("CurPrice", CurPrice);
    ar("HadPaid", HadPaid);
  }
};

struct AllItemServerData {
  static constexpr ServerDataType kType = ServerDataType::item;

  /// By item id.
  std::optional<OrderedMap<std::string, ItemServerData>> itemDic;
  /// What was bought with a spend whose purchase is kept in another record, by the purchase's key, with the amount
  /// spent. Written with the spend itself, so that a purchase that never reached its own record is finished at the next
  /// start.
  OrderedMap<std::string, int> purchaseDic;

  template <class Archive>
  void Fields(Archive& ar) {
    ar("itemDic", itemDic);
    ar("purchaseDic", purchaseDic);
  }
};

}  // namespace Zorvik

#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/RewardObject.h"
#include "core/singleton/Singleton.h"
#include "economy/items/ItemChangeReason.h"
#include "economy/items/ItemObject.h"

namespace Zorvik {

/// The player's wallet: boosters, diamonds and tickets. Every change is saved before the call returns.
class ItemManager final : public Singleton<ItemManager> {
public:
  /// Lowers the prices for a player who has been away, and ends every booster's infinity.
  void Init();
  void LoadServerData();
  void SaveServerData();
  void FirstLoginHandle() { GrantStartItems(ItemChangeReason::GameFirstInit); }
  void GrantDebugStartItems() { GrantStartItems(ItemChangeReason::None); }

  int GetItemCount(Item item) { return GetItemObj(item).GetCount(); }
  int GetItemCount(int itemId) { return GetItemCount(Item{itemId}); }

  /// Grants, or for `num` up to 0 spends. Without `isUpdateView` a currency's counter waits for `updateViewChange`.
  void AddItemCount(int itemId, int num, ItemChangeReason reason, bool isBuy = false, bool isUpdateView = true);
  void AddItemCount(Item item, int num, ItemChangeReason reason, bool isBuy = false) {
    AddItemCount(ToInt(item), num, reason, isBuy);
  }
  /// Grants each of `rewards` in one write. Without `isUpdateView` the counters wait for `updateViewChange`.
  void AddItemCounts(std::span<const RewardObject> rewards, ItemChangeReason reason, bool isUpdateView = true);
  /// "id,count|id,count".
  void AddReward(std::string_view rewards);
  /// For debug commands.
  void SetItemCount(int itemId, int count);
  /// Publishes the count of a currency.
  void updateViewChange(int itemId);

  /// False for an item that has never been seen, whatever the amount.
  bool CheckCost(Item item, int amount) const;
  bool CheckDiamondCost(Item booster) { return CheckCost(Item::Diamond, GetItemPrice(booster)); }

  /// Spends and tracks it, or else leads the player to where more is to be had. `callback` hears which, at once.
  void CheckAndCost(Item item, int amount, const std::function<void(bool)>& callback, ItemChangeReason reason,
                    std::string_view propsName = {});
  /// `CheckAndCost` for what is kept in a record of its own: the spend and the key of the purchase are saved in one
  /// write, before `callback` grants it. A start that finds the key finishes the purchase, or forgets the key once the
  /// purchase's record holds it (`ForgetPurchases`).
  void CheckAndBuy(Item item, int amount, const std::string& purchase, const std::function<void(bool)>& callback,
                   ItemChangeReason reason, std::string_view propsName = {});
  /// The purchases noted with their spends, by key.
  const OrderedMap<std::string, int>& NotedPurchases();
  /// Saves, unless none of the keys was noted.
  void ForgetPurchases(const std::vector<std::string>& keys);
  /// For a grant whose "claimed" mark is kept in another record: the key goes out in the next write of the items,
  /// which is the grant's, and the mark is saved after it. The start then marks a claim that a kill kept from its
  /// record (`SettleNotes`).
  void NoteClaim(const std::string& claim);
  /// For each key noted under `prefix`, given without it: forgets it when `isHeld` finds it in its record as read,
  /// or else calls `finish`, which keeps it in its record.
  void SettleNotes(std::string_view prefix, const std::function<bool(std::string_view)>& isHeld,
                   const std::function<void(std::string_view)>& finish);
  /// Spends diamonds, or opens the shop and answers false.
  bool CheckAndCostDiamond(int cost, ItemChangeReason reason);
  /// Buys one booster at its price, or opens the shop and answers false.
  bool CheckAndCostDiamond(Item booster, ItemChangeReason reason);

  int GetItemPrice(Item item) { return GetItemObj(item).GetPrice(); }
  void IncreaseItemPrice(Item booster, int amount);
  void DecreaseItemPrice(Item booster, int amount) { IncreaseItemPrice(booster, -amount); }

  /// An infinite booster is free and is not used up. It is not saved.
  void SetItemInfinite(Item booster, bool isInfinite) { GetItemObj(booster).SetItemInfinite(isInfinite); }
  bool IsInfinite(Item item) { return GetItemObj(item).IsInfinite(); }
  bool HadPaid(Item item) { return GetItemObj(item).HadPaid(); }
  /// No item is ever free.
  static bool IsFree(Item) { return false; }
  static void SetItemFree(Item, bool) {}

private:
  ItemObject& GetItemObj(Item item);
  void GrantStartItems(ItemChangeReason reason);
  static void SaveDataImmediate();

  OrderedMap<Item, ItemObject> itemObjDict_;
};

}  // namespace Zorvik

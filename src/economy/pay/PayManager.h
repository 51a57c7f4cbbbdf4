#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/save/ServerDataType.h"
#include "core/singleton/Singleton.h"
#include "engine/base/OrderedMap.h"

namespace Zorvik {

struct PayNodeData;
struct RoleApprearancePayData;

struct PayNodeServerData {
  static constexpr ServerDataType kType = ServerDataType::pay;

  /// By pay point.
  OrderedMap<std::string, bool> payNodeDic;
  OrderedMap<std::string, int> payNodeCostDic;
  /// By appearance id.
  OrderedMap<std::string, bool> apprearancePayDic;

  template <class Archive>
  void Fields(Archive& ar) {
    ar("payNodeDic", payNodeDic);
    ar("payNodeCostDic", payNodeCostDic);
    ar("apprearancePayDic", apprearancePayDic);
  }
};

/// One product as the store lists it.
struct ProductData {
  std::string productId;
  /// Shown as it stands.
  std::string price;
  std::string currency;

  template <class Archive>
  void Fields(Archive& ar) {
    ar("productId", productId);
    ar("price", price);
    ar("currency", currency);
  }
};

/// The ledger of the story choices and looks that the player has paid for, and the store's prices.
class PayManager final : public Singleton<PayManager> {
public:
  void LoadServerData();
  void SaveServerData();

  /// The key of a story choice: "1001_1_10_30_2".
  static std::string PayPoint(int book, int chapter, int paragraph, int node, int option);
  static PayNodeData GetPayNodeData(int book, int chapter, int paragraph, int node, int option);
  bool IsPayNode(std::string_view payPoint) const;
  bool IsPayNode(int book, int chapter, int paragraph, int node, int option) const {
    return IsPayNode(PayPoint(book, chapter, paragraph, node, option));
  }
  void RecordPayOption(int book, int chapter, int paragraph, int node, int option, int diamonds);
  /// The keys under which a spend notes a choice or a look that it pays for (`ItemManager::CheckAndBuy`).
  static std::string OptionPurchase(int book, int chapter, int paragraph, int node, int option);
  static std::string LookPurchase(std::string_view appearanceId);
  /// Records the choices and looks that a spend noted but the ledger lacks, as a kill between the two leaves them,
  /// and forgets the notes of those that the ledger already held.
  void FinishPurchases();

  static RoleApprearancePayData GetRoleApprearancePayData(std::string_view payId);
  bool IsPayApprearance(std::string_view appearanceId) const;
  void RecordPayApprearance(const std::string& appearanceId, bool isSave = true);
  /// Saves the looks that were recorded without saving.
  void RecordAllPayApprearance();

  /// By product id; empty without a native layer.
  OrderedMap<std::string, ProductData> productsDic;
  /// Completed store purchases.
  int payCount = 0;

private:
  void InitProductsInfo();
  void RecordPayPoint(const std::string& payPoint, int diamonds);
};

}  // namespace Zorvik

/*
 * Keeps the record of paid story choices and looks in the save data, and the store's products in
 * memory. A purchase is first noted by ItemManager under a prefixed key and then recorded here,
 * which also updates the player's totals. FinishPurchases compares the two after an interruption
 * and records what is missing. The ledger lives in DataManager, so a change to it lasts only once
 * the pay data is saved.
 */
#include "economy/pay/PayManager.h"

#include "bridge/SDKBridge.h"
#include "characters/ApprearancePos.h"
#include "core/config/ConfigManager.h"
#include "core/save/CommonServerData.h"
#include "core/save/DataManager.h"
#include "economy/items/ItemManager.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "progress/recorders/RecorderManager.h"

namespace Zorvik {
namespace {

constexpr std::string_view kOptionPurchase = "option_";
constexpr std::string_view kLookPurchase = "look_";

// Returns a reference into the save data: writing through it changes the ledger itself, not a
// copy.
PayNodeServerData& Ledger() {
  return DataManager::Instance().GetData<PayNodeServerData>();
}

AppearanceInfoData LookOf(std::string_view appearanceId) {
  // An id that is no number is looked up as 0.
  return ConfigManager::Instance().GetAppearanceInfoData(ParseNumber<int>(appearanceId).value_or(0));
}

// Counts the entries that are marked true and also pass the test; a key that is present but false
// does not count.
template <class Test>
int CountPaid(const OrderedMap<std::string, bool>& paid, Test counts) {
  return static_cast<int>(
      std::ranges::count_if(paid, [&](const auto& entry) { return entry.second && counts(entry.first); }));
}

/// Only the heroine's count.
int CountOwnedLooks(int position) {
  return CountPaid(Ledger().apprearancePayDic, [&](const std::string& id) {
    const AppearanceInfoData look = LookOf(id);
    return look.position == position && look.slotName.starts_with("me");
  });
}

}  // namespace

void PayManager::LoadServerData() {
  // The count is copied out here and back in SaveServerData, so a change to payCount reaches the
  // common data only through that call.
  payCount = CommonData().payCount;
  InitProductsInfo();
}

void PayManager::SaveServerData() {
  CommonData().payCount = payCount;
}

std::string PayManager::PayPoint(int book, int chapter, int paragraph, int node, int option) {
  return fmt::format("{}_{}_{}_{}_{}", book, chapter, paragraph, node, option);
}

PayNodeData PayManager::GetPayNodeData(int book, int chapter, int paragraph, int node, int option) {
  return ConfigManager::Instance().GetPayNodeData(PayPoint(book, chapter, paragraph, node, option));
}

bool PayManager::IsPayNode(std::string_view payPoint) const {
  return Ledger().payNodeDic.ValueOr(payPoint);
}

void PayManager::RecordPayOption(int book, int chapter, int paragraph, int node, int option, int diamonds) {
  RecordPayPoint(PayPoint(book, chapter, paragraph, node, option), diamonds);
}

// Marks the choice first and then counts the whole ledger again, so the new entry is included and
// recording the same choice twice adds nothing. Choices that cost 0, 30 and 15 diamonds give a
// total of 2, as free ones are left out.
void PayManager::RecordPayPoint(const std::string& payPoint, int diamonds) {
  PayNodeServerData& ledger = Ledger();
  ledger.payNodeDic[payPoint] = true;
  ledger.payNodeCostDic[payPoint] = diamonds;
  const int premium =
      CountPaid(ledger.payNodeDic, [&](const std::string& key) { return ledger.payNodeCostDic.ValueOr(key) > 0; });
  RecorderManager::Instance().SetRecord(RecorderType::Play_special_plots_total, premium, false);
  DataManager::Instance().SaveDataByType(ServerDataType::pay);
}

RoleApprearancePayData PayManager::GetRoleApprearancePayData(std::string_view payId) {
  return ConfigManager::Instance().GetRoleApprearancePayData(payId);
}

bool PayManager::IsPayApprearance(std::string_view appearanceId) const {
  return Ledger().apprearancePayDic.ValueOr(appearanceId);
}

// With isSave false the look is only in memory, so a caller can record several and then save them
// once through RecordAllPayApprearance. Hair and clothes also update their totals; looks in other
// positions are only marked as paid.
void PayManager::RecordPayApprearance(const std::string& appearanceId, bool isSave) {
  Ledger().apprearancePayDic[appearanceId] = true;
  const int position = LookOf(appearanceId).position;
  const bool isHair = position == ToInt(ApprearancePos::Hair);
  if (isHair || position == ToInt(ApprearancePos::Cloth)) {
    const RecorderType recorder = isHair ? RecorderType::Own_hairstyles_total : RecorderType::Own_outfits_total;
    RecorderManager::Instance().SetRecord(recorder, CountOwnedLooks(position), false);
  }
  if (isSave) RecordAllPayApprearance();
}

void PayManager::RecordAllPayApprearance() {
  DataManager::Instance().SaveDataByType(ServerDataType::pay);
}

std::string PayManager::OptionPurchase(int book, int chapter, int paragraph, int node, int option) {
  return std::string(kOptionPurchase) + PayPoint(book, chapter, paragraph, node, option);
}

std::string PayManager::LookPurchase(std::string_view appearanceId) {
  return fmt::format("{}{}", kLookPurchase, appearanceId);
}

// Settles each note in one of two ways. If the ledger already holds the purchase, the note is
// forgotten; if not, the purchase is recorded and its note stays until a later run finds it in the
// ledger. Notes with neither prefix are left alone.
void PayManager::FinishPurchases() {
  std::vector<std::string> recorded;
  // Copied first: recording saves, and the notes may change meanwhile.
  const OrderedMap<std::string, int> noted = ItemManager::Instance().NotedPurchases();
  for (const auto& [key, spent] : noted) {
    if (key.starts_with(kOptionPurchase)) {
      // Cutting the prefix leaves the ledger's key: "option_1001_1_10_30_2" becomes
      // "1001_1_10_30_2".
      const std::string payPoint = key.substr(kOptionPurchase.size());
      if (IsPayNode(payPoint)) {
        recorded.push_back(key);
      } else {
        Log::Warning("the choice {} was paid for but not recorded; it is recorded now", payPoint);
        // The cost comes from the configuration, since RecordPayPoint uses it to tell premium
        // choices from free ones.
        RecordPayPoint(payPoint, ConfigManager::Instance().GetPayNodeData(payPoint).diamond);
      }
    } else if (key.starts_with(kLookPurchase)) {
      const std::string appearanceId = key.substr(kLookPurchase.size());
      if (IsPayApprearance(appearanceId)) {
        recorded.push_back(key);
      } else {
        Log::Warning("the look {} was paid for but not recorded; it is recorded now", appearanceId);
        RecordPayApprearance(appearanceId, true);
      }
    }
  }
  // Only what the ledger held as it was read is forgotten: what was recorded just now is not on the disk yet.
  ItemManager::Instance().ForgetPurchases(recorded);
}

void PayManager::InitProductsInfo() {
  // Products are read once; as long as the list is empty, each LoadServerData tries again.
  if (!productsDic.empty() || !SDKBridge::Instance().HasSDK()) return;
  const std::string answer = SDKBridge::Instance().GetProductsInfo();
  if (answer.empty()) return;
  try {
    // The whole answer is parsed before the loop starts, so an answer that fails to parse adds no
    // products. If an id appears twice, the later entry wins.
    for (const ProductData& product : Json::Read<std::vector<ProductData>>(answer, "the store's products")) {
      productsDic[product.productId] = product;
    }
  } catch (const Error& error) {
    Log::Error("{}", error.what());
  }
}

}  // namespace Zorvik

/*
 * Keeps the purchase count of each good in a map, copies it into the common record, and at load
 * completes purchases that were noted with their grant but not fully recorded. The map has to be
 * filled before FinishPurchases runs, since the recovery adds to those counts.
 */
#include "economy/shop/ShopManager.h"

#include <limits>

#include <fmt/format.h>

#include "core/save/CommonServerData.h"
#include "economy/items/ItemManager.h"
#include "economy/promotions/PromotionManager.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace Zorvik {
namespace {

constexpr std::string_view kPurchaseClaim = "store_";

/// The count of payments and the good of a purchase's key.
std::optional<std::pair<int, int>> ReadPurchaseClaim(std::string_view rest) {
  // The rest "12_3001" reads as payment 12 of good 3001; a missing part or one that is no number
  // gives none.
  const auto parts = Split(rest, '_');
  if (parts.size() != 2) return std::nullopt;
  const auto payCount = ParseNumber<int>(parts[0]);
  const auto goodId = ParseNumber<int>(parts[1]);
  if (!payCount || !goodId) return std::nullopt;
  return std::pair(*payCount, *goodId);
}

OrderedMap<std::string, int>& SavedCounts() {
  auto& counts = CommonData().goodBuyMap;
  // Creates the saved map on first use, so callers can write to it at once.
  return counts ? *counts : counts.emplace();
}

}  // namespace

void ShopManager::LoadServerData() {
  goodBuyMap_.clear();
  for (const auto& [key, count] : SavedCounts()) {
    if (const auto goodId = ParseNumber<int>(key)) {
      goodBuyMap_[*goodId] = count;
    } else {
      Log::Warning("the saved good \"{}\" is skipped: it is no number", key);
    }
  }
  FinishPurchases();
}

std::string ShopManager::PurchaseClaim(int payCount, int goodId) {
  return fmt::format("{}{}_{}", kPurchaseClaim, payCount, goodId);
}

void ShopManager::FinishPurchases() {
  ItemManager::Instance().SettleNotes(
      kPurchaseClaim,
      [](std::string_view rest) {
        const auto claim = ReadPurchaseClaim(rest);
        // An unreadable note passes as settled, which is why the next function may dereference its
        // result unchecked.
        return !claim || (CommonData().payCount >= claim->first && PromotionManager::IsSaleMarked(claim->second));
      },
      [this](std::string_view rest) {
        const auto [payCount, goodId] = *ReadPurchaseClaim(rest);
        // A payment count already at the note's number means only the sale mark is missing;
        // counting again would use up the limit twice.
        if (CommonData().payCount < payCount) {
          CommonData().payCount = payCount;
          AddBuyCount(goodId);
          SaveCommonData();
        }
        // A one-time gift left unmarked would be offered, and paid for, again.
        PromotionManager::MarkSale(goodId);
      });
}

void ShopManager::SaveServerData() {
  for (const auto& [goodId, count] : goodBuyMap_) SavedCounts()[std::to_string(goodId)] = count;
}

void ShopManager::AddBuyCount(int goodId) {
  // The count stops at the largest int instead of overflowing.
  if (int& count = goodBuyMap_[goodId]; count < std::numeric_limits<int>::max()) ++count;
  SaveServerData();
}

}  // namespace Zorvik

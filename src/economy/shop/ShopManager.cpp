#include "economy/shop/ShopManager.h"

#include <limits>

#include "core/save/CommonServerData.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace Zorvik {
namespace {

OrderedMap<std::string, int>& SavedCounts() {
  auto& counts = CommonData().goodBuyMap;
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
}

void ShopManager::SaveServerData() {
  for (const auto& [goodId, count] : goodBuyMap_) SavedCounts()[std::to_string(goodId)] = count;
}

void ShopManager::AddBuyCount(int goodId) {
  if (int& count = goodBuyMap_[goodId]; count < std::numeric_limits<int>::max()) ++count;
  SaveServerData();
}

}  // namespace Zorvik

/*
 * Holds one item's count and price and keeps both in range. Gains and spends are worked out in 64
 * bits and clamped in `StoreCount`; price changes pass through `IncreasePrice`, which clamps to
 * the booster's row in `kPrices`. Unlimited lives bypass the count and go to the `HeartManager`.
 */
#include "economy/items/ItemObject.h"

#include <array>
#include <limits>

#include "core/ConstDefine.h"
#include "core/timer/TimerManager.h"
#include "economy/lives/HeartManager.h"
#include "economy/sign/SignManager.h"
#include "engine/base/Log.h"

namespace Zorvik {
namespace {

struct PriceRange {
  Item booster;
  int initial;
  int highest;
};

// A row here is what makes an item a booster: it gives the item a price and lets it be infinite or
// marked as paid for. The initial price is also the lowest.
constexpr std::array<PriceRange, 6> kPrices = {{{Item::Hammer, 8, 16},
                                                {Item::Cross, 18, 36},
                                                {Item::Glove, 12, 24},
                                                {Item::LineBooster, 8, 16},
                                                {Item::BombBooster, 8, 16},
                                                {Item::SameBooster, 6, 12}}};
constexpr int kMaxCount = std::numeric_limits<int>::max();
constexpr int kComebackDays = 4;
constexpr std::int64_t kUnlimitedSecondsPerItem = 900;

const PriceRange* PriceRangeOf(Item item) {
  const auto range = std::ranges::find(kPrices, item, &PriceRange::booster);
  return range == kPrices.end() ? nullptr : &*range;
}

}  // namespace

int ItemObject::UpperLimit(Item item) {
  if (item == Item::Diamond) return DIAMOND_UPPER_LIMINT;
  return item == Item::Ticket ? TICKET_UPPER_LIMINT : kMaxCount;
}

ItemObject::ItemObject(Item item) : ItemObject(ItemServerData{item}) {}

ItemObject::ItemObject(const ItemServerData& data) : data_(data) {
  SetCount(data.RemainCount);
  // Adding 0 still clamps: a new Hammer's price of 0 becomes 8, and a saved 40 becomes 16.
  IncreasePrice(0);
}

std::int64_t ItemObject::UnlimitedSeconds(int amount) const {
  return IsAddInfiniteLife() ? amount * kUnlimitedSecondsPerItem : 0;
}

void ItemObject::IncreaseCount(int amount, bool isBuy) {
  // Announces the amount granted, not what fits: 5 tickets on top of 9998 are published as 5,
  // though the count stops at 9999.
  if (data_.Type == Item::Ticket) Bus::Publish(ConstDefine::Event_Earn_Ticket, amount);
  if (IsAddInfiniteLife()) return HeartManager::Instance().AddInfiniteLife(amount * kUnlimitedSecondsPerItem, true);
  StoreCount(std::int64_t{data_.RemainCount} + amount);
  if (!isBuy) return;
  data_.HadPaid = true;
  IncreasePrice(1);
}

void ItemObject::DecreaseCount(std::int64_t amount) {
  // The 64-bit parameter lets `std::abs` take even the lowest `int`, whose positive counterpart
  // does not fit in an `int`.
  const int spent = static_cast<int>(std::min<std::int64_t>(std::abs(amount), kMaxCount));
  if (data_.Type == Item::Diamond) Bus::Publish(ConstDefine::Event_Use_Diamond, spent);
  if (data_.Type == Item::Ticket) Bus::Publish(ConstDefine::Event_Use_Ticket, spent);
  if (!isInfinite_) StoreCount(std::int64_t{data_.RemainCount} - spent);
}

void ItemObject::SetCount(int count) {
  data_.RemainCount = count;
  if (count < 0) StoreCount(count);
}

void ItemObject::IncreasePrice(std::int64_t amount) {
  if (!IsCanChangePrice()) return;
  // Never null here, because `IsCanChangePrice` has already found the row.
  const PriceRange& range = *PriceRangeOf(data_.Type);
  data_.CurPrice = static_cast<int>(std::clamp<std::int64_t>(data_.CurPrice + amount, range.initial, range.highest));
}

bool ItemObject::UpdatePrice() {
  const int days = TimerManager::GetIntervalDays(SignManager::Instance().lastSignTime, TimerManager::GetCurrentTime());
  if (!IsCanChangePrice() || days < kComebackDays) return false;
  DecreasePrice(CalculatePrice(days));
  // Logs the computed fall, which can exceed the real one: a Hammer at 10 after 7 days is due 14
  // off but stops at 8.
  Log::Warning("{} falls by {} to {} after {} days away", data_.Type, CalculatePrice(days), data_.CurPrice, days);
  return true;
}

std::int64_t ItemObject::CalculatePrice(int days) {
  const std::int64_t d = days;
  // Gives 2 for 4 days, 5 for 5, 9 for 6 and 14 for 7. At 3 days it is 0, so `kComebackDays`
  // starts at the first real fall.
  return 3 * d + (d - 4) * (d - 5) / 2 - 10;
}

bool ItemObject::IsNeedCostDiamond() const {
  return PriceRangeOf(data_.Type) != nullptr;
}

void ItemObject::StoreCount(std::int64_t count) {
  data_.RemainCount = static_cast<int>(std::clamp<std::int64_t>(count, 0, UpperLimit(data_.Type)));
  if (data_.RemainCount != count) Log::Warning("{} of {} is out of range, so it is {}", count, data_.Type, GetCount());
}

}  // namespace Zorvik

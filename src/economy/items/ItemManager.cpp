/*
 * Keeps the player's counts and prices, and notes in the same saved record what a spend or grant
 * still owes to another record. `LoadServerData` fills `itemObjDict_` from that record and has to
 * come first, since it clears what is there; `SaveServerData` copies the objects back, while notes
 * are changed in the record directly. A grant or spend changes the `ItemObject`, is saved, and is
 * tracked after that. Unlimited lives go on to the `HeartManager` under a numbered note.
 */
#include "economy/items/ItemManager.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "bridge/tracking/DataTrackManager.h"
#include "core/ConstDefine.h"
#include "core/GlobalDefine.h"
#include "core/TextEnum.h"
#include "core/config/ConfigManager.h"
#include "core/save/DataManager.h"
#include "core/save/SavedCount.h"
#include "core/util/GlobalFunction.h"
#include "economy/lives/HeartManager.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "ui/window/UIManager.h"

namespace Zorvik {
namespace {

// The dictionary is optional in the record, so it is created on first use and there is always one
// to refer to.
auto& SavedItems() {
  auto& itemDic = DataManager::Instance().GetData<AllItemServerData>().itemDic;
  if (!itemDic) itemDic.emplace();
  return *itemDic;
}

OrderedMap<std::string, int>& SavedPurchases() {
  return DataManager::Instance().GetData<AllItemServerData>().purchaseDic;
}

std::string NameOf(Item item) {
  return ConfigManager::Instance().GetItemDataByItemId(ToInt(item)).name;
}

void Track(DataTrackEventType type, const EventArgs& args) {
  DataTrackManager::Instance().TrackEvent(type, args);
}

void TrackGrant(Item item, int amount, ItemChangeReason reason) {
  if (item == Item::Ticket) return Track(DataTrackEventType::ticket_add, {amount, reason});
  if (item == Item::Diamond) return Track(DataTrackEventType::coin_add, {amount, reason});
  Track(DataTrackEventType::props_add, {NameOf(item), amount, reason});
}

void TrackSpend(Item item, int amount, std::string_view propsName, ItemChangeReason reason) {
  if (item == Item::Ticket) Track(DataTrackEventType::ticket_use, {amount, propsName, reason});
  if (item == Item::Diamond) Track(DataTrackEventType::coin_use, {amount, propsName, 1, reason});
}

void ShowShortage(Item item) {
  if (item == Item::Ticket) UIManager::Instance().ShowWindow("TicketTipView");
  if (item != Item::Diamond) return;
  // Below the shop's goods and its free gift, and gone with the shop, so that it never lies over what the shop
  // opened from.
  GlobalFunction::ShowTipAtFoot(TextEnum::Tips_OutDiam_Text);
  UIManager::Instance().ShowWindow("ShopView");
}

}  // namespace

void ItemManager::Init() {
  bool hasFallen = false;
  for (auto& [item, object] : itemObjDict_) {
    // Infinity has to end first, because `UpdatePrice` leaves an infinite booster's price alone.
    object.SetItemInfinite(false);
    hasFallen |= object.UpdatePrice();
  }
  if (hasFallen) SaveDataImmediate();
}

void ItemManager::LoadServerData() {
  itemObjDict_.clear();
  for (auto [key, data] : SavedItems()) {
    const auto id = ParseNumber<int>(key);
    if (!id) {
      Log::Warning("the saved item \"{}\" is skipped: it is no number", key);
      continue;
    }
    data.Type = Item{*id};
    // Only a changed file can hold more than the cap, and nothing else would bring such a count down.
    data.RemainCount = SavedCount(fmt::format("{}.itemDic.{}.RemainCount", EnumName(AllItemServerData::kType), key),
                                  data.RemainCount, 0, ItemObject::UpperLimit(data.Type));
    itemObjDict_.Add(data.Type, ItemObject(data));
  }
}

// Overwrites or adds the entries of known items and removes none, so an entry that loading skipped
// stays in the record. Infinity is not part of `Data()`.
void ItemManager::SaveServerData() {
  for (const auto& [item, object] : itemObjDict_) SavedItems()[std::to_string(ToInt(item))] = object.Data();
}

void ItemManager::AddItemCount(int itemId, int num, ItemChangeReason reason, bool isBuy, bool isUpdateView) {
  const Item item{itemId};
  // Unlimited lives need the note that `AddItemCounts` writes, so even a single such grant goes
  // through it.
  if (num > 0 && GetItemObj(item).UnlimitedSeconds(num) > 0) {
    const RewardObject lives{.id = itemId, .count = num};
    return AddItemCounts(std::span(&lives, 1), reason, isUpdateView);
  }
  {
    const DataManager::WritesAfter spendFirst(ServerDataType::item);
    // `DecreaseCount` goes by the size of the number, so -5 spends 5. A `num` of 0 takes nothing
    // but is still saved.
    num > 0 ? GetItemObj(item).IncreaseCount(num, isBuy) : GetItemObj(item).DecreaseCount(num);
    SaveDataImmediate();
  }
  if (num > 0) TrackGrant(item, num, reason);
  if (isUpdateView) updateViewChange(itemId);
}

// Unlimited lives are kept in the lives' record: they are noted in this write and granted after it, so that a kill
// between the two leaves them to the next start rather than granting them apart from the rest.
void ItemManager::AddItemCounts(std::span<const RewardObject> rewards, ItemChangeReason reason, bool isUpdateView) {
  auto spendFirst = std::make_optional<DataManager::WritesAfter>(ServerDataType::item);
  std::int64_t lives = 0;
  for (const RewardObject& reward : rewards) {
    ItemObject& object = GetItemObj(Item{reward.id});
    if (reward.count > 0 && object.UnlimitedSeconds(reward.count) > 0) {
      // Only summed here: `IncreaseCount` would hand the lives to the `HeartManager` at once,
      // before the note is saved.
      lives += object.UnlimitedSeconds(reward.count);
    } else {
      reward.count > 0 ? object.IncreaseCount(reward.count, false) : object.DecreaseCount(reward.count);
    }
  }
  // Summed in 64 bits and then capped, because a note holds an `int`.
  const int livesSeconds = static_cast<int>(std::min<std::int64_t>(lives, std::numeric_limits<int>::max()));
  // All the lives of one call share one note. Counts of 1 and 2 with an `unlimitedCount` of 3 note
  // 2700 seconds under "unlimited_4". The key has to be made before `AddGrantedUnlimited` raises
  // the count to 4.
  if (livesSeconds > 0) SavedPurchases()[HeartManager::Instance().NextUnlimitedGrant()] = livesSeconds;
  SaveDataImmediate();
  // The guard ends before the lives are given, because `AddGrantedUnlimited` saves the lives'
  // record.
  spendFirst.reset();
  if (livesSeconds > 0) HeartManager::Instance().AddGrantedUnlimited(livesSeconds);
  for (const RewardObject& reward : rewards) {
    if (reward.count > 0) TrackGrant(Item{reward.id}, reward.count, reason);
    if (isUpdateView) updateViewChange(reward.id);
  }
}

// Each pair is granted and saved on its own, and a malformed one is skipped without stopping the
// rest.
void ItemManager::AddReward(std::string_view rewards) {
  for (const std::string_view pair : Split(rewards, '|')) {
    const auto parts = Split(pair, ',');
    const auto id = ParseNumber<int>(parts.front());
    const auto count = ParseNumber<int>(parts.back());
    // Without the size check a lone "7" would be read as both id and count, and would grant 7 of
    // item 7.
    if (parts.size() == 2 && id && count) AddItemCount(*id, *count, ItemChangeReason::None);
  }
}

void ItemManager::SetItemCount(int itemId, int count) {
  GetItemObj(Item{itemId}).SetCount(count);
  updateViewChange(itemId);
  SaveDataImmediate();
}

void ItemManager::updateViewChange(int itemId) {
  if (Item{itemId} == Item::Diamond) Bus::Publish(ConstDefine::Event_DiamondChange, GetItemCount(itemId));
  if (Item{itemId} == Item::Ticket) Bus::Publish(ConstDefine::Event_TicketChange, GetItemCount(itemId));
}

// Looks the item up without creating an entry, unlike `GetItemObj`. A negative amount counts as
// covered for a known item, so the code that spends clamps it to 0.
bool ItemManager::CheckCost(Item item, int amount) const {
  const ItemObject* object = itemObjDict_.Find(item);
  return object && object->GetCount() >= amount;
}

void ItemManager::CheckAndCost(Item item, int amount, const std::function<void(bool)>& callback,
                               ItemChangeReason reason, std::string_view propsName) {
  // The callback may free what the name points into.
  const std::string name(propsName);
  // Kept in a variable because the spend lowers the count: asking again afterwards could give
  // `callback` and the tracking a different answer.
  const bool isCovered = CheckCost(item, amount);
  // The clamp keeps a negative amount from turning into a grant: -5 would otherwise reach
  // `AddItemCount` as 5.
  isCovered ? AddItemCount(item, -std::max(amount, 0), reason) : ShowShortage(item);
  if (callback) callback(isCovered);
  if (isCovered) TrackSpend(item, amount, name, reason);
}

void ItemManager::CheckAndBuy(Item item, int amount, const std::string& purchase,
                              const std::function<void(bool)>& callback, ItemChangeReason reason,
                              std::string_view propsName) {
  // Noted before the spend, the key goes out in the spend's own write.
  if (CheckCost(item, amount)) SavedPurchases()[purchase] = std::max(amount, 0);
  // Checks the cost again and gets the same answer, as a note changes no count.
  CheckAndCost(item, amount, callback, reason, propsName);
}

// This is the live record, not a copy: code that may change the notes while walking them has to
// copy them first.
const OrderedMap<std::string, int>& ItemManager::NotedPurchases() {
  return SavedPurchases();
}

void ItemManager::ForgetPurchases(const std::vector<std::string>& keys) {
  bool isForgotten = false;
  for (const std::string& key : keys) isForgotten |= SavedPurchases().erase(key);
  if (isForgotten) SaveDataImmediate();
}

void ItemManager::NoteClaim(const std::string& claim) {
  SavedPurchases()[claim] = 0;
}

void ItemManager::SettleNotes(std::string_view prefix, const std::function<bool(std::string_view)>& isHeld,
                              const std::function<void(std::string_view)>& finish) {
  std::vector<std::string> held;
  // Copied first: finishing saves, and the notes may change meanwhile.
  const OrderedMap<std::string, int> noted = SavedPurchases();
  for (const auto& [key, amount] : noted) {
    if (!key.starts_with(prefix)) continue;
    // Points into the local copy, so it stays valid even if `finish` changes the notes.
    const std::string_view rest = std::string_view(key).substr(prefix.size());
    if (isHeld(rest)) {
      held.push_back(key);
    } else {
      Log::Warning("\"{}\" was granted but not marked in its record; it is marked now", key);
      // The key stays noted for now; a later start that finds it held forgets it.
      finish(rest);
    }
  }
  // Only what the records held as they were read: a mark made just now is not on the disk yet.
  ForgetPurchases(held);
}

bool ItemManager::CheckAndCostDiamond(int cost, ItemChangeReason reason) {
  if (!CheckCost(Item::Diamond, cost)) {
    UIManager::Instance().ShowWindow("ShopView");
    return false;
  }
  AddItemCount(Item::Diamond, -std::max(cost, 0), reason);
  return true;
}

bool ItemManager::CheckAndCostDiamond(Item booster, ItemChangeReason reason) {
  // Read once, since buying raises the price by 1: a Hammer bought at 8 costs 9 from then on, but
  // 8 is what is charged and tracked.
  const int price = GetItemPrice(booster);
  if (!CheckCost(Item::Diamond, price)) {
    UIManager::Instance().ShowWindow("ShopView");
    return false;
  }
  // The diamonds and the booster go out in one write, so that no kill keeps the one without the other.
  {
    const DataManager::WritesAfter spendFirst(ServerDataType::item);
    // Changed on the objects directly, because `AddItemCount` would save after each of the two.
    GetItemObj(Item::Diamond).DecreaseCount(std::max(price, 0));
    GetItemObj(booster).IncreaseCount(1, true);
    SaveDataImmediate();
  }
  updateViewChange(ToInt(Item::Diamond));
  TrackGrant(booster, 1, reason);
  TrackSpend(Item::Diamond, price, NameOf(booster), reason);
  return true;
}

void ItemManager::IncreaseItemPrice(Item booster, int amount) {
  if (!GetItemObj(booster).IsCanChangePrice()) return;
  GetItemObj(booster).IncreasePrice(amount);
  SaveDataImmediate();
}

ItemObject& ItemManager::GetItemObj(Item item) {
  if (!itemObjDict_.contains(item)) {
    Log::Info("{} is not initialised yet", item);
    // The new entry has 0 owned and the initial price. From here on `CheckCost` knows the item and
    // finds an amount of 0 covered.
    itemObjDict_.Add(item, ItemObject(item));
  }
  return *itemObjDict_.Find(item);
}

// Adds to what is already owned rather than setting it, with a separate write for each currency.
void ItemManager::GrantStartItems(ItemChangeReason reason) {
  AddItemCount(Item::Diamond, GlobalDefine::initDiamond, reason);
  AddItemCount(Item::Ticket, GlobalDefine::initTicket, reason);
}

void ItemManager::SaveDataImmediate() {
  DataManager::Instance().SaveDataByType(ServerDataType::item);
  Log::Info("Save item done.");
}

}  // namespace Zorvik

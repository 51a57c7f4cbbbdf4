/*
 * Runs the timed offers as a state machine over saved records. LoadServer fills
 * allPromotionGiftDic, Init selects a place's gifts into promotionGiftDic as pointers to those
 * records, and a one-second timer drives UpdateGift, which flips a gift between Open and Closed
 * when its remaining time reaches zero. Paid purchases and free claims both come back through
 * Event_PayCallbackReward to OnPayCallback, which marks an open gift bought so that the following
 * update ends its period. LoadServer empties both dictionaries, so a selection made before it is
 * lost.
 */
#include "economy/promotions/PromotionManager.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "bridge/SDKBridge.h"
#include "bridge/attribution/AdjustDotManager.h"
#include "core/ConstDefine.h"
#include "core/config/ConfigManager.h"
#include "core/save/CommonServerData.h"
#include "core/save/DataManager.h"
#include "core/timer/TimerManager.h"
#include "economy/items/ItemManager.h"
#include "economy/promotions/ActivityManager.h"
#include "economy/promotions/GiftConditions.h"
#include "engine/base/Log.h"
#include "engine/base/Parse.h"
#include "engine/base/Strings.h"
#include "engine/platform/Clock.h"
#include "ui/hall/HallView.h"
#include "ui/window/UIManager.h"

namespace Zorvik {
namespace {

// Starts the note of a free claim; gift id and claim number follow. Gift 12 with getTimes at 2 is
// noted as "freeGift_12_3", which FinishFreeClaims reads back.
constexpr std::string_view kFreeClaim = "freeGift_";

// A negative number of hours keeps a gift open for practical purposes.
constexpr int kForever = std::numeric_limits<int>::max() / 2;

// Fits hours into an int of seconds: 0.5 gives 1800, -1 gives kForever, and a value too large
// stops at the maximum, because casting such a float to int is undefined.
int HoursToSeconds(float hours) {
  const float seconds = hours * 3600.0f;
  if (seconds < 0) return kForever;
  if (seconds >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  return static_cast<int>(seconds);
}

int ToRemaining(std::int64_t seconds) {
  return static_cast<int>(std::clamp<std::int64_t>(seconds, 0, std::numeric_limits<int>::max()));
}

PromotionData RowOf(int giftId) {
  return ConfigManager::Instance().GetPromotionDataById(giftId);
}

/// The saved record of an open gift that sells the good and is not marked bought yet.
PromotionInfo* UnmarkedSale(int goodId) {
  // Reads the saved data, not allPromotionGiftDic, because the repair at the start runs before
  // LoadServer fills it. If several gifts sell the good, the first match is taken.
  auto& saved = DataManager::Instance().GetData<PromotionServerData>().PromotionData;
  if (!saved) return nullptr;
  for (const auto& [id, gift] : ConfigManager::Instance().promotionGiftDic) {
    if (PromotionGiftType{gift.type} == PromotionGiftType::Free) continue;
    if (PromotionManager::GetGoodDataByPromotion(gift).goodId != goodId) continue;
    PromotionInfo* info = saved->Find(std::to_string(id));
    if (info && info->State() == PromotionGiftState::Open && !info->isBought) return info;
  }
  return nullptr;
}

bool IsLoop(const PromotionData& gift) {
  return gift.isLoop == 1;
}

void TrackPurchaseClick(const GoodData& good) {
  constexpr int kPack = 1, kCoins = 2, kDiscount = 3;
  auto& dots = AdjustDotManager::Instance();
  switch (good.type) {
    case kDiscount: return dots.TrackEvent(AdjustDotType::purchase_discount_click, {good.adjust});
    case kCoins: return dots.TrackEvent(AdjustDotType::purchase_coins_click, {good.adjust});
    case kPack: return dots.TrackEvent(AdjustDotType::purchase_pack_click, {good.adjust});
    default: return;
  }
}

}  // namespace

void PromotionManager::Init(PromotionActiveType place) {
  // Keeps the place being left for Dispose to restore: opening the shop from the hall leaves Hall
  // in lastPromotionActiveType.
  lastPromotionActiveType = std::exchange(promotionActiveType, place);
  if (place == PromotionActiveType::Shop) {
    ++CommonData().openShopCount;
    SaveCommonData();
  }
  std::vector<PromotionData> candidates;
  const std::int64_t now = curTime();
  for (const auto& [id, row] : ConfigManager::Instance().promotionGiftDic) {
    allPromotionGiftDic.Add(id, PromotionInfo{.id = id, .addTime = now, .curTime = now});
    if (PromotionGiftType{row.type} == PromotionGiftType::Free) {
      freeGift = row;
      candidates.push_back(row);
    } else if (PromotionActiveType{row.activeType} == place) {
      candidates.push_back(row);
    }
  }
  // Must precede AddPromotionGift, so that a condition reading goShopCountDic finds this visit
  // counted.
  if (place == PromotionActiveType::Shop) CountShopVisit();
  AddPromotionGift(candidates);
  SaveServerDataImmediate();
  if (!secondTimer_.IsLive()) {
    secondTimer_ =
        After(*this, 1, [this] { UpdateGift(); }, {.isUnscaledTime = true, .isLoop = true, .isAutoDestory = false});
  }
  // Dispose leaves this subscription in place, so a payment answered after the shop closes is
  // still booked. A second subscription would raise getTimes twice for one payment.
  if (!isSubscribed_) {
    isSubscribed_ = true;
    Bus::Subscribe(*this, ConstDefine::Event_PayCallbackReward,
                   [this](const std::string& productId) { OnPayCallback(productId); });
  }
}

void PromotionManager::Dispose() {
  OnTimeChanged.Clear();
  OnGiftStateReset.Clear();
  if (promotionActiveType == PromotionActiveType::Shop) promotionActiveType = lastPromotionActiveType;
  if (!UIManager::Instance().IsShowWindow("HallView")) return;
  if (const auto hall = UIManager::Instance().GetWindow<UI::HallView>("HallView"); hall && hall->IsVisible()) {
    hall->InitActivityView();
  }
}

// Starts from the gifts already active, adds the candidates that pass, takes out the rejected ones
// and rebuilds promotionGiftDic. Active gifts of another place therefore stay unless a rule
// removes them.
void PromotionManager::AddPromotionGift(const std::vector<PromotionData>& candidates) {
  std::vector<PromotionData> working;
  for (const auto& [id, info] : promotionGiftDic) working.push_back(RowOf(id));
  std::vector<int> removal;
  const auto isWorking = [&](int id) {
    return std::ranges::any_of(working, [id](const PromotionData& row) { return row.id == id; });
  };
  for (const PromotionData& candidate : candidates) {
    bool isPassed = false;
    // One passing condition is enough, yet all are checked: |= does not stop early, and a result
    // can name gifts to remove even when its condition fails.
    for (const int conditionId : GiftConditionIds(candidate)) {
      CheckConditionResult result;
      isPassed |=
          ActivityManager::Instance().CheckActivityRule(ActivityType::Promotion, candidate.id, conditionId, result);
      for (const PromotionData& related : result.needRemoveActivities) removal.push_back(related.id);
    }
    if (candidate.condition.empty()) isPassed = true;
    if (!isPassed) {
      removal.push_back(candidate.id);
      continue;
    }
    Log::Info("礼包检测通过{}", candidate.id);
    if (!isWorking(candidate.id)) working.push_back(candidate);
  }
  // Removal waits until all candidates are weighed, so a gift named by a rule goes even if it
  // passed later in the list.
  for (const int id : removal) {
    Log::Info("等待移除礼包{}", id);
    std::erase_if(working, [id](const PromotionData& row) {
      if (row.id != id) return false;
      Log::Info("成功移除礼包{}", id);
      return true;
    });
  }
  std::erase_if(working, [this](const PromotionData& row) {
    const PromotionInfo* info = allPromotionGiftDic.Find(row.id);
    if (IsLoop(row) || !info || info->State() != PromotionGiftState::Closed) return false;
    Log::Info("礼包={0}被移除，因为它是非循环礼包，而且已经关闭", row.id);
    return true;
  });
  // Highest price_en first; the stable sort keeps gifts of equal price in the order they were
  // gathered.
  std::ranges::stable_sort(working, std::greater{},
                           [](const PromotionData& row) { return GetGoodDataByPromotion(row).price_en; });
  promotionGiftDic.clear();
  for (const PromotionData& row : working) {
    PromotionInfo& info = allPromotionGiftDic[row.id];
    info.id = row.id;
    Log::Info("添加礼盒{}", row.id);
    // Only a gift in state None starts its period here. An open one keeps its addTime, so
    // reopening the shop does not restart its countdown, and a closed looping one sits out its
    // interval.
    if (info.State() == PromotionGiftState::None) ActivePromotionGift(row);
    promotionGiftDic.Add(row.id, &info);
  }
  UpdateGift();
}

void PromotionManager::ActivePromotionGift(const PromotionData& gift) {
  Log::Info("礼包激活{}", gift.id);
  PromotionInfo& info = allPromotionGiftDic[gift.id];
  const std::int64_t now = curTime();
  info.id = gift.id;
  info.isBought = false;
  info.state = ToInt(PromotionGiftState::Open);
  info.addTime = now;
  info.curTime = now;
  info.finishTime = 0;
  // Counts activations for the comparison in HandleRelateGift; that method and OnPayCallback set
  // it back to 0.
  ++info.activeTimes;
  SaveServerDataImmediate();
}

// Can correct the record as well as read it. With a duration of 2 hours, a gift opened 1800
// seconds ago has 7200 - 1800 = 5400 seconds left; once bought it has 0, which makes UpdateGift
// end the period.
int PromotionManager::GetGiftRemanentTime(PromotionInfo& info) {
  const PromotionData gift = RowOf(info.id);
  const std::int64_t open = HoursToSeconds(gift.duration);
  const std::int64_t closed = HoursToSeconds(gift.interval);
  const std::int64_t now = curTime();
  const auto openLeft = [&] { return info.isBought ? 0 : ToRemaining(open - (now - info.addTime)); };
  if (!IsLoop(gift)) {
    // With the clock behind the opening, the remainder would exceed the duration, so the period
    // starts again from now.
    if (info.State() == PromotionGiftState::Open && now < info.addTime) {
      info.addTime = now;
      SaveServerDataImmediate();
    }
    switch (info.State()) {
      case PromotionGiftState::None:
      case PromotionGiftState::Closed: return 0;
      case PromotionGiftState::Open: return openLeft();
    }
    return std::numeric_limits<int>::max();
  }
  // A whole cycle unseen ends the closed period now; a closed period that ran out unseen is taken to have ended now
  // too. A clock set back brings nothing forward: a closed gift waits until the clock has passed its close again.
  const bool isCycleUnseen = info.State() == PromotionGiftState::Open && now - info.addTime > open + closed;
  if (isCycleUnseen) {
    info.state = ToInt(PromotionGiftState::Closed);
    // With 7200 seconds open and 3600 closed, a gift opened 20000 seconds ago is past the whole
    // cycle of 10800. Its finishTime becomes now - 3600, the remainder is 0, and UpdateGift
    // reopens it in the same step. Opened 9000 seconds ago, it would close now and wait the full
    // 3600.
    info.finishTime = now - closed;
  } else if (info.State() == PromotionGiftState::Closed && now - info.finishTime > closed) {
    info.finishTime = now - closed;
  }
  switch (info.State()) {
    case PromotionGiftState::None: return 0;
    case PromotionGiftState::Open: return openLeft();
    case PromotionGiftState::Closed: return ToRemaining(info.finishTime + closed - now);
  }
  return std::numeric_limits<int>::max();
}

void PromotionManager::UpdateGift() {
  std::vector<int> ids;
  // The ids are copied because ending a one-shot gift erases it from promotionGiftDic during the
  // loop below.
  for (const auto& [id, info] : promotionGiftDic) ids.push_back(id);
  GiftTimes times;
  for (const int id : ids) {
    PromotionInfo* info = promotionGiftDic.ValueOr(id);
    if (!info) continue;
    info->curTime = curTime();
    const int remaining = GetGiftRemanentTime(*info);
    // The state is flipped before the handlers run, since ResetPromotionGift chooses by the new
    // state. None is left out because its remainder is also 0.
    if (remaining <= 0 && info->State() != PromotionGiftState::None) {
      const bool isOpen = info->State() == PromotionGiftState::Open;
      info->state = ToInt(isOpen ? PromotionGiftState::Closed : PromotionGiftState::Open);
      const PromotionData gift = RowOf(id);
      IsLoop(gift) ? ResetPromotionGift(gift) : ClosureNotLoopPromotionGift(gift);
    }
    // Reports the remainder from before the flip: a gift that has just ended shows 0, even if it
    // was erased, and a new period's length follows with the next update.
    times[id] = remaining;
  }
  if (!OnTimeChanged.IsEmpty()) OnTimeChanged.Emit(times);
}

void PromotionManager::ResetPromotionGift(const PromotionData& gift) {
  PromotionInfo* info = ActiveRecord(gift.id);
  if (!info) return;
  Log::Info("重置礼包{}", gift.id);
  if (info->State() == PromotionGiftState::Open) ActivePromotionGift(gift);
  if (info->State() == PromotionGiftState::Closed) ClosureLoopPromotionGift(gift);
  if (PromotionGiftType{gift.type} != PromotionGiftType::Free) return;
  const bool isOpen = info->State() == PromotionGiftState::Open;
  Bus::Publish(ConstDefine::Event_FreeGiftReset, isOpen);
  OnGiftStateReset.Emit(gift.id, isOpen);
}

void PromotionManager::ClosureLoopPromotionGift(const PromotionData& gift) {
  if (ActiveRecord(gift.id)) ClosePeriod(gift);
}

void PromotionManager::ClosureNotLoopPromotionGift(const PromotionData& gift) {
  if (!ActiveRecord(gift.id)) return;
  ClosePeriod(gift);
  // Only the pointer goes. The record stays Closed in allPromotionGiftDic, which is how
  // AddPromotionGift knows not to offer the gift again.
  promotionGiftDic.erase(gift.id);
}

void PromotionManager::ClosePeriod(const PromotionData& gift) {
  Log::Info("关闭礼包{}", gift.id);
  allPromotionGiftDic[gift.id].finishTime = curTime();
  SaveServerDataImmediate();
}

void PromotionManager::BuyPromotionGift(const PromotionData& gift) {
  const PromotionInfo* info = ActiveRecord(gift.id);
  if (!info) return;
  Log::Info("购买礼包{}", gift.id);
  // ActivePromotionGift clears isBought, so a looping gift can be bought again in its next
  // opening.
  if (info->isBought) return Log::Error("重复购买礼包，请确认礼包购买信息是否被重置:{}", gift.id);
  const GoodData good = GetGoodDataByPromotion(gift);
  if (PromotionGiftType{gift.type} == PromotionGiftType::Free) {
    // A claim goes the way of a completed purchase, so that the same receivers grant it and book it. The grant goes
    // out with a note of the claim, and the marks are saved after it.
    ItemManager::Instance().NoteClaim(fmt::format("{}{}_{}", kFreeClaim, gift.id, info->getTimes + 1));
    Bus::Publish(ConstDefine::Event_PayCallbackReward, good.googleId);
    SaveCommonData();
    SaveServerDataImmediate();
    AdjustDotManager::Instance().TrackEvent(AdjustDotType::video_shop_gem_click, {good.adjust});
    return;
  }
  // The gift counts as bought only once the store answers: until then a second payment would buy it twice.
  if (SDKBridge::Instance().IsPurchaseWaiting(good.googleId)) {
    return Log::Warning("礼包{}的购买在等待商店的回复", gift.id);
  }
  // Nothing is marked here; OnPayCallback does that when the product id arrives on the bus.
  SDKBridge::Instance().Pay(good.googleId);
  TrackPurchaseClick(good);
}

void PromotionManager::OnPayCallback(const std::string& productId) {
  if (productId == SDKBridge::kFailedPurchase) return;
  const PromotionData gift = ConfigManager::Instance().GetPromotionDataByProductId(productId);
  PromotionInfo* info = promotionGiftDic.ValueOr(gift.id);
  if (gift.id <= 0 || !info) return;
  // A payment answered after a looping gift has closed only raises getTimes; a new finishTime
  // would lengthen the closed period.
  if (info->State() == PromotionGiftState::Open) {
    info->isBought = true;
    info->finishTime = curTime();
    info->activeTimes = 0;
  }
  ++info->getTimes;
  HandleRelateGift(gift);
  UpdateGift();
  // At once: a paid gift that a later kill found unbought would be offered, and paid for, again.
  SaveServerDataImmediate();
}

void PromotionManager::HandleRelateGift(const PromotionData& gift) {
  for (const int conditionId : GiftConditionIds(gift)) {
    const ActivityConditionData condition = ConfigManager::Instance().GetActivityConditionById(conditionId);
    const PromotionData related = RowOf(condition.relateAct);
    PromotionInfo* info = allPromotionGiftDic.Find(related.id);
    // An actActiveNum of -1 turns the rule off. With 3, a related gift activated 3 times has its
    // count set back to 0, and one activated twice is left alone. Its state does not change here.
    if (related.id <= 0 || condition.actActiveNum == -1 || !info || info->activeTimes < condition.actActiveNum) {
      continue;
    }
    Log::Info("重新激活礼包{}", related.id);
    info->activeTimes = 0;
  }
}

// Looks among the active gifts only, while the overload below uses all records: a one-shot gift
// that has ended gives None here and Closed there.
PromotionGiftState PromotionManager::GetGiftState(int giftId) const {
  const PromotionInfo* info = promotionGiftDic.ValueOr(giftId);
  return info ? info->State() : PromotionGiftState::None;
}

PromotionGiftState PromotionManager::GetGiftState(const PromotionInfo& info) const {
  const PromotionInfo* stored = allPromotionGiftDic.Find(info.id);
  return stored ? stored->State() : PromotionGiftState::None;
}

PromotionInfo PromotionManager::GetPromotionInfoByData(const PromotionData& gift) const {
  if (const PromotionInfo* stored = allPromotionGiftDic.Find(gift.id)) return *stored;
  const std::int64_t now = curTime();
  return PromotionInfo{.id = gift.id, .addTime = now, .curTime = now};
}

GoodData PromotionManager::GetGoodDataByPromotion(const PromotionData& gift) {
  constexpr int kDiscount = 3;
  return ConfigManager::Instance().GetGoodListById(GoodGenre::Promote, kDiscount, gift.goodId);
}

bool PromotionManager::isGiftVisible(int giftId) const {
  if (promotionGiftDic.contains(giftId)) return true;
  Log::Error("该礼包不可用:{}", giftId);
  return false;
}

// Changes the state in memory alone: no times are set and nothing is saved, unlike in
// ActivePromotionGift.
void PromotionManager::SetGiftState(PromotionInfo& info, PromotionGiftState state) {
  info.state = ToInt(state);
}

std::int64_t PromotionManager::curTime() {
  return TimerManager::GetCurrentTime(TimeUnit::Second);
}

void PromotionManager::LoadServer() {
  allPromotionGiftDic.clear();
  // Must be emptied along with allPromotionGiftDic, since its pointers lead into those records.
  promotionGiftDic.clear();
  const auto& saved = DataManager::Instance().GetData<PromotionServerData>().PromotionData;
  if (!saved) return;
  for (const auto& [key, info] : *saved) {
    if (RowOf(info.id).id <= 0) {
      Log::Warning("the saved gift \"{}\" is skipped: the table has no such gift", key);
      continue;
    }
    allPromotionGiftDic[info.id] = info;
  }
  FinishFreeClaims();
}

void PromotionManager::FinishFreeClaims() {
  const auto read = [](std::string_view rest) -> std::optional<std::pair<int, int>> {
    const auto parts = Split(rest, '_');
    const auto id = parts.size() == 2 ? ParseNumber<int>(parts[0]) : std::nullopt;
    const auto times = parts.size() == 2 ? ParseNumber<int>(parts[1]) : std::nullopt;
    if (!id || !times) return std::nullopt;
    return std::pair(*id, *times);
  };
  ItemManager::Instance().SettleNotes(
      kFreeClaim,
      [&](std::string_view rest) {
        // True means nothing is left to mark: the note is unreadable, its gift has no record, or
        // getTimes already covers the claim.
        const auto claim = read(rest);
        const PromotionInfo* info = claim ? allPromotionGiftDic.Find(claim->first) : nullptr;
        return !info || info->getTimes >= claim->second;
      },
      [&](std::string_view rest) {
        // Requires a note for which the check above gave false; an unreadable one has no value to
        // unpack.
        const auto [id, times] = *read(rest);
        PromotionInfo& info = allPromotionGiftDic[id];
        if (info.State() == PromotionGiftState::Open) {
          info.isBought = true;
          info.finishTime = curTime();
          info.activeTimes = 0;
        }
        // Set, not incremented, so settling claim 3 twice still leaves getTimes at 3.
        info.getTimes = times;
        UpdateServerData();
        SaveServerDataImmediate();
      });
}

void PromotionManager::ShiftMoments(const ClockSet& set) {
  // Includes gifts outside the current selection, because their moments are measured by the same
  // clock.
  for (auto& [id, info] : allPromotionGiftDic) {
    for (std::int64_t* moment : {&info.addTime, &info.curTime, &info.finishTime, &info.lastShowTime}) {
      MoveBack(*moment, set.seconds);
    }
  }
  SaveServerDataImmediate();
}

bool PromotionManager::IsSaleMarked(int goodId) {
  return !UnmarkedSale(goodId);
}

void PromotionManager::MarkSale(int goodId) {
  // Makes the same marks as OnPayCallback, but in the saved record. The state stays Open; after
  // loading, the bought gift has 0 seconds left, so the first update that includes it ends its
  // period.
  PromotionInfo* info = UnmarkedSale(goodId);
  if (!info) return;
  info->isBought = true;
  info->finishTime = curTime();
  info->activeTimes = 0;
  ++info->getTimes;
  DataManager::Instance().SaveDataByType(ServerDataType::promotoion, true);
}

void PromotionManager::UpdateServerData() {
  auto& saved = DataManager::Instance().GetData<PromotionServerData>().PromotionData;
  if (!saved) saved.emplace();
  // Overwrites entries by id and removes none, so those that LoadServer skipped stay in the saved
  // data.
  for (const auto& [id, info] : allPromotionGiftDic) (*saved)[std::to_string(id)] = info;
}

void PromotionManager::SaveServerDataImmediate() {
  DataManager::Instance().SaveDataByType(ServerDataType::promotoion);
}

PromotionInfo* PromotionManager::ActiveRecord(int giftId) {
  return isGiftVisible(giftId) ? promotionGiftDic.ValueOr(giftId) : nullptr;
}

void PromotionManager::CountShopVisit() {
  for (const auto& [id, info] : allPromotionGiftDic) {
    if (PromotionActiveType{RowOf(id).activeType} == PromotionActiveType::Shop) ++goShopCountDic[id];
  }
}

}  // namespace Zorvik

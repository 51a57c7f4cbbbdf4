/*
 * Counts the lives and works out from the clock which are due and whether a period of unlimited
 * lives is running. `data_` is the working copy of the saved record, and `state_` is derived from
 * its count and end time. `UpdateHeartData` grants due lives, then judges the state, then
 * publishes the countdown. `Init` settles paid refills and granted unlimited lives against the
 * notes in the items' record, so both records have to be loaded before it.
 */
#include "economy/lives/HeartManager.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/ConstDefine.h"
#include "core/save/DataManager.h"
#include "core/save/SavedCount.h"
#include "core/timer/TimerManager.h"
#include "economy/items/ItemManager.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/platform/Clock.h"
#include "ui/window/UIManager.h"

namespace Zorvik {
namespace {

// These prefixes are part of the saved keys: notes already on the disk would no longer be matched
// if one changed.
constexpr std::string_view kRefillPurchase = "refill_";
constexpr std::string_view kUnlimitedGrant = "unlimited_";

// The year 9999: no sum of two such times overflows.
constexpr std::int64_t kLatestTime = 315'537'897'599;

std::int64_t Now() {
  return TimerManager::GetCurrentTime(TimeUnit::Second);
}

std::int64_t WithinCalendar(std::int64_t time) {
  return std::clamp<std::int64_t>(time, 0, kLatestTime);
}

// Notes "PREFIX<n>" count what this record has been given: the n-th was given once `count` reaches n. A note beyond
// `count` is given now by `give` (with its amount); the others are forgotten, but only those the file held as it was
// read, since what is given just now is not on the disk yet.
void FinishNumberedNotes(std::string_view prefix, int& count, const std::function<void(int amount)>& give,
                         fmt::format_string<int> warning) {
  std::vector<std::string> given;
  const OrderedMap<std::string, int> noted = ItemManager::Instance().NotedPurchases();
  for (const auto& [key, amount] : noted) {
    // Keys with another prefix, or without a number after it, belong to other purchases and are
    // left as they are.
    const auto number =
        key.starts_with(prefix) ? ParseNumber<int>(std::string_view(key).substr(prefix.size())) : std::nullopt;
    if (!number) continue;
    // With a `count` of 3, "refill_3" has been given and can go, while "refill_4" is still owed.
    if (*number <= count) {
      given.push_back(key);
      continue;
    }
    Log::Warning(warning, int{*number});
    // `give` raises the same counter by one, so it ends at exactly this note's number, even after
    // a gap: from 3, note 5 sets 4 and then 5.
    count = *number - 1;
    give(amount);
  }
  ItemManager::Instance().ForgetPurchases(given);
}

// Differences between moments can exceed an `int`: an end time of 0 lies more than 60 billion
// seconds back.
int Saturated(std::int64_t seconds) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(seconds, Limits::min(), Limits::max()));
}

}  // namespace

void HeartManager::Init() {
  ListenToLevels();
  // Both settle what is owed before `UpdateHeartData` publishes the result.
  FinishRefills();
  FinishUnlimited();
  UpdateHeartData();
}

void HeartManager::LoadServerData() {
  const HeartServerData saved = DataManager::Instance().GetData<HeartServerData>();
  SetHeartNum(SavedCount(fmt::format("{}.HeartNum", EnumName(HeartServerData::kType)), saved.HeartNum, 0, HEART_MAX));
  data_.lastGetHeartTime = WithinCalendar(saved.lastGetHeartTime);
  data_.infiniteEndTime = WithinCalendar(saved.infiniteEndTime);
  data_.refillCount = saved.refillCount;
  data_.unlimitedCount = saved.unlimitedCount;
}

void HeartManager::SaveServerData() {
  DataManager::Instance().GetData<HeartServerData>() = data_;
}

void HeartManager::ShiftMoments(const ClockSet& set) {
  MoveBack(data_.lastGetHeartTime, set.seconds);
  MoveBack(data_.infiniteEndTime, set.seconds);
  SaveDataImmediate();
}

void HeartManager::FirstLoginHandle() {
  Log::Info("Heart FirstLoginHandle");
  data_.lastGetHeartTime = Now();
  // Ends any unlimited period. `refillCount` and `unlimitedCount` are kept, because notes in the
  // items' record are still compared with them.
  data_.infiniteEndTime = 0;
  SetHeartNum(HEART_MAX);
  SaveDataImmediate();
}

void HeartManager::Reset() {
  ListenToLevels();
  FirstLoginHandle();
}

bool HeartManager::CheckHeartEnough() {
  UpdateHeartData();
  if (HeartEnough()) return true;
  UIManager::Instance().ShowWindow("UIHeart");
  return false;
}

void HeartManager::AddHeartNum(int n) {
  const std::int64_t count = std::int64_t{HeartNum()} + n;
  Log::Info("lives {} => {}", HeartNum(), count);
  // Tested before the count changes. At full lives part of a period may already have run, so
  // without the restart a life lost there could return too soon. A loss from 3 keeps the time
  // already waited.
  if (n > 0 || HeartNum() == HEART_MAX) data_.lastGetHeartTime = Now();
  SetHeartNum(count);
  UpdateHeartState();
  SaveDataImmediate();
}

std::string HeartManager::NextRefillPurchase() const {
  return fmt::format("{}{}", kRefillPurchase, data_.refillCount + 1);
}

// The counter goes up first, so that the save in `AddHeartNum` holds both it and the life. Until
// then `NextRefillPurchase` keeps giving the same key.
void HeartManager::AddBoughtRefill() {
  ++data_.refillCount;
  AddHeartNum(GetRefillCount());
}

// The noted amount is the price paid and is ignored, since a refill gives a fixed number of lives.
// For unlimited lives the amount is the seconds to give.
void HeartManager::FinishRefills() {
  FinishNumberedNotes(
      kRefillPurchase, data_.refillCount, [this](int) { AddBoughtRefill(); },
      "the refill {} of lives was paid for but not granted; it is granted now");
}

std::string HeartManager::NextUnlimitedGrant() const {
  return fmt::format("{}{}", kUnlimitedGrant, data_.unlimitedCount + 1);
}

void HeartManager::AddGrantedUnlimited(std::int64_t seconds) {
  ++data_.unlimitedCount;
  AddInfiniteLife(seconds, true);
}

void HeartManager::FinishUnlimited() {
  FinishNumberedNotes(
      kUnlimitedGrant, data_.unlimitedCount, [this](int seconds) { AddGrantedUnlimited(seconds); },
      "the unlimited lives {} were granted but never given; they are given now");
}

void HeartManager::AddInfiniteLife(std::int64_t seconds, bool cumulative) {
  Log::Info("unlimited lives start");
  // A cumulative grant of 900 seconds with 300 left gives 1200; if the old period is over it
  // counts from now. Otherwise the new period replaces the old one.
  data_.infiniteEndTime = WithinCalendar((cumulative ? std::max(data_.infiniteEndTime, Now()) : Now()) + seconds);
  SetState(HeartState::Infinite);
  UpdateHeartData();
  // Needed when a running period is extended: the state does not change then, so `SetState` saves
  // nothing.
  SaveDataImmediate();
}

int HeartManager::GetNeedTime() const {
  return Saturated(data_.lastGetHeartTime + ONE_HEART_NEED_SECOND - Now());
}

int HeartManager::GetInfiniteTime() const {
  return std::max(Saturated(data_.infiniteEndTime - Now()), 0);
}

void HeartManager::UpdateHeartData() {
  // Due lives come first, because the state depends on the count.
  UpdateLastGetHeartTime();
  UpdateHeartState();
  if (state_ == HeartState::Infinite) return Bus::Publish(ConstDefine::Event_InfiniteTimeChange, GetInfiniteTime());
  Bus::Publish(ConstDefine::Event_NextHeartNeedTimeChange, state_ == HeartState::Full ? 0 : GetNeedTime());
}

void HeartManager::OpenOrCloseTimer(bool isOpen) {
  if (isOpen == countDownTimer_.IsLive()) return;
  if (!isOpen) return countDownTimer_.Remove();
  countDownTimer_ =
      After(*this, 1, [this] { UpdateHeartData(); }, {.isUnscaledTime = true, .isLoop = true, .isAutoDestory = false});
  // Publishes at once rather than after the timer's first second.
  UpdateHeartData();
}

void HeartManager::ListenToLevels() {
  // Drops the earlier subscriptions, so that a `Reset` after `Init` does not make one lost level
  // take two lives.
  levelEvents_.Reset();
  for (const auto topic : {ConstDefine::Event_LevelFail, ConstDefine::Event_LevelQuit}) {
    Bus::Subscribe(levelEvents_, topic, [this] {
      if (state_ != HeartState::Infinite) AddHeartNum(-1);
    });
  }
}

void HeartManager::SetHeartNum(std::int64_t count) {
  if (count == HeartNum()) return;
  data_.HeartNum = static_cast<int>(std::clamp<std::int64_t>(count, 0, HEART_MAX));
  Bus::Publish(ConstDefine::Event_HeartNumUpdate, HeartNum());
}

void HeartManager::SetState(HeartState state) {
  // Stored before anything is published: the `AddHeartNum` below judges the state again, and would
  // end the unlimited period a second time if it still found `Infinite`.
  const HeartState old = std::exchange(state_, state);
  if (old == state) return;
  if (old == HeartState::Infinite) {
    Bus::Publish(ConstDefine::Event_InfiniteLifeEnd, true);
    // Adding the maximum fills the lives from whatever count, as `SetHeartNum` clamps the sum.
    AddHeartNum(HEART_MAX);
  }
  if (state == HeartState::Infinite) {
    Bus::Publish(ConstDefine::Event_InfiniteLifeStart, static_cast<int>(data_.infiniteEndTime));
  }
  // Publishes `state_` rather than the argument, because the refill above may have changed it: a
  // period that ends with 2 lives asks for `NoFull` but is `Full` by now.
  Bus::Publish(ConstDefine::Event_HeartStateUpdate, state_);
  SaveDataImmediate();
}

void HeartManager::UpdateLastGetHeartTime() {
  if (GetNeedTime() > 0) return;
  // Whole periods only: 2000 seconds give 2 lives, and the start moves on by 1800, which leaves
  // 200 towards the next.
  const std::int64_t due = (Now() - data_.lastGetHeartTime) / ONE_HEART_NEED_SECOND;
  // The part of a period that has already run carries over, unless the lives are full.
  data_.lastGetHeartTime = HeartNum() + due >= HEART_MAX ? Now() : data_.lastGetHeartTime + due * ONE_HEART_NEED_SECOND;
  SetHeartNum(HeartNum() + due);
  SaveDataImmediate();
}

void HeartManager::UpdateHeartState() {
  // The running period outranks the count, so 0 lives still count as `Infinite`.
  if (GetInfiniteTime() > 0) return SetState(HeartState::Infinite);
  SetState(HeartNum() < HEART_MAX ? HeartState::NoFull : HeartState::Full);
}

void HeartManager::SaveDataImmediate() {
  Log::Info("Save heart done.");
  DataManager::Instance().SaveDataByType(ServerDataType::heart);
}

}  // namespace Zorvik

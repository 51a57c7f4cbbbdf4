/*
 * Runs the daily sign-in, with a repeating cycle of days and a longer track of milestones.
 * Progress is loaded from the sign record into members, changed there and copied back by
 * SaveServerData. A claim is noted with ItemManager before its items are granted and marked here
 * afterwards, so FinishClaims can complete one that was cut off in between. LoadServerData has to
 * come before StartDay, which applies the day change and then settles the notes.
 */
#include "economy/sign/SignManager.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "core/config/ConfigManager.h"
#include "core/save/DataManager.h"
#include "core/save/SavedCount.h"
#include "core/timer/TimerManager.h"
#include "economy/items/ItemManager.h"
#include "engine/base/Log.h"
#include "engine/base/Parse.h"
#include "engine/platform/Clock.h"

namespace Zorvik {
namespace {

SignServerData& Record() {
  return DataManager::Instance().GetData<SignServerData>();
}

// No zone is more than a day from UTC.
constexpr int kFarthestZone = 86'400;

// A record without a zone takes the clock's offset at the last sign-in. A saved one is held within
// a day either way, so 90000 becomes 86400.
int ZoneOfSavedSignIn(const SignServerData& saved) {
  if (!saved.lastSignZoneOffset) return Clock::ZoneOffsetAt(saved.lastSignTime);
  const int zone = std::clamp(*saved.lastSignZoneOffset, -kFarthestZone, kFarthestZone);
  if (zone != *saved.lastSignZoneOffset) {
    Log::Warning("{}.lastSignZoneOffset: {} is out of {} to {}; it is {}", EnumName(SignServerData::kType),
                 *saved.lastSignZoneOffset, -kFarthestZone, kFarthestZone, zone);
  }
  return zone;
}

}  // namespace

void SignManager::LoadServerData() {
  const SignServerData& saved = Record();
  signAwardMap.clear();
  if (saved.signAwardMap) {
    for (const auto& [key, claimed] : *saved.signAwardMap) {
      const auto day = ParseNumber<int>(key);
      if (!day) {
        Log::Warning("the saved sign-in milestone \"{}\" is skipped: it is no number", key);
        continue;
      }
      signAwardMap[*day] = claimed;
    }
  }
  // Gives each day below maxAwardDay an entry, without touching the claims just loaded.
  for (int day = 0; day < maxAwardDay; ++day) {
    if (!signAwardMap.contains(day)) signAwardMap.Add(day, false);
  }
  const std::string file(EnumName(SignServerData::kType));
  currentSignDay = SavedCount(fmt::format("{}.currentSignDay", file), saved.currentSignDay, 0, kDaysPerCycle);
  lastSignTime = saved.lastSignTime;
  lastSignZone_ = ZoneOfSavedSignIn(saved);
  isTodaySignIn = saved.isTodaySignIn;
  signInTime = SavedCount(fmt::format("{}.signInTime", file), saved.signInTime, 0, maxAwardDay);
}

void SignManager::StartDay() {
  UpdateSignInfo();
  FinishClaims();
}

void SignManager::FinishClaims() {
  ItemManager& items = ItemManager::Instance();
  items.SettleNotes(
      kSignInClaim,
      [this](std::string_view rest) {
        const auto ticks = ParseNumber<std::int64_t>(rest);
        // A moment no later than the last sign-in has been marked already: with lastSignTime at
        // 400, a note of 400 is done and one of 500 is not.
        return !ticks || *ticks <= lastSignTime;
      },
      [this](std::string_view rest) {
        // A cycle or a track that was full starts over with this sign-in, as the day change before it would have.
        UpdateSignInfo();
        MarkSignedIn(*ParseNumber<std::int64_t>(rest));
        // The noted sign-in may belong to an earlier day; this second update then reopens today's.
        UpdateSignInfo();
        Save();
      });
  items.SettleNotes(
      kMilestoneClaim,
      [this](std::string_view rest) {
        const auto day = ParseNumber<int>(rest);
        return !day || signAwardMap.ValueOr(*day);
      },
      [this](std::string_view rest) {
        signAwardMap[*ParseNumber<int>(rest)] = true;
        Save();
      });
}

void SignManager::SaveServerData() {
  SignServerData& record = Record();
  if (!record.signAwardMap) record.signAwardMap.emplace();
  // Keys are only set, so entries that loading skipped stay in the record.
  for (const auto& [day, claimed] : signAwardMap) (*record.signAwardMap)[std::to_string(day)] = claimed;
  record.currentSignDay = currentSignDay;
  record.lastSignTime = lastSignTime;
  record.isTodaySignIn = isTodaySignIn;
  record.signInTime = signInTime;
  record.lastSignZoneOffset = lastSignZone_;
}

void SignManager::UpdateSignInfo() {
  // A time of 0 means no sign-in yet and goes on as a new day.
  if (lastSignTime != 0 && !TimerManager::IsNewDay(lastSignTime, lastSignZone_)) return;
  isTodaySignIn = false;
  // A full cycle is cleared only here, so its last day still reads as signed until the day
  // changes.
  if (currentSignDay == kDaysPerCycle) currentSignDay = 0;
  if (signInTime >= maxAwardDay) signInTime = 0;
}

void SignManager::ShiftMoments(const ClockSet& set) {
  // The notes of sign-ins are read against the last sign-in's moment: each is settled before that moment moves.
  FinishClaims();
  MoveBack(lastSignTime, set.days);
  UpdateSignInfo();
  Save();
}

SignInState SignManager::GetSignInState(int day) const {
  // Maps a running day to 1 up to the cycle's length. In a cycle of 7, day 9 becomes 2 and day 14
  // becomes 7 rather than 0.
  const int cycleDay = (day % kDaysPerCycle == 0) ? kDaysPerCycle : day % kDaysPerCycle;
  // With 2 days signed and today still open, day 3 can be signed, day 2 is signed and day 4 must
  // wait. Once today is signed, no day qualifies.
  if (!isTodaySignIn && cycleDay == currentSignDay + 1) return SignInState::CanSign;
  return cycleDay > currentSignDay ? SignInState::CanNotSign : SignInState::Signed;
}

bool SignManager::SignIn(int day, int multiple) {
  if (day == kNextDay) day = currentSignDay + 1;
  if (isTodaySignIn || GetSignInState(day) != SignInState::CanSign) return false;
  // The reward row follows the long track, not the day of the cycle: after 8 sign-ins it is row 9.
  const SignData row = ConfigManager::Instance().GetSignDataBySignDay(signInTime + 1);
  std::vector<RewardObject> rewards;
  for (const RewardObject& item : row.items) {
    if (item.id != 0) rewards.push_back({.id = item.id, .count = item.count * multiple});
  }
  // Granted in one write with a note of the sign-in's moment; the sign-in is marked in its own record after.
  const std::int64_t now = TimerManager::GetCurrentTime(TimeUnit::Ticks);
  ItemManager::Instance().NoteClaim(fmt::format("{}{}", kSignInClaim, now));
  ItemManager::Instance().AddItemCounts(rewards, ItemChangeReason::SignAward, false);
  // Uses the very moment written in the note, so that FinishClaims finds the two equal and does
  // not count this sign-in twice.
  MarkSignedIn(now);
  Save();
  return true;
}

void SignManager::MarkSignedIn(std::int64_t ticks) {
  isTodaySignIn = true;
  ++currentSignDay;
  lastSignTime = ticks;
  lastSignZone_ = Clock::ZoneOffsetAt(ticks);
  ++signInTime;
}

bool SignManager::IsCanSignIn() const {
  // When a full cycle has not been reset yet, the next day wraps to day 1, which reads as signed,
  // so this is false until UpdateSignInfo runs.
  return !isTodaySignIn && GetSignInState(currentSignDay + 1) == SignInState::CanSign;
}

bool SignManager::GetSignAward(int day, const std::function<void()>& grant) {
  if (GetSignAwardState(day) != SignInAwardState::CanGet) return false;
  // Without a callback nothing is handed out, so no note is needed and the milestone is just
  // marked.
  if (grant) {
    ItemManager::Instance().NoteClaim(fmt::format("{}{}", kMilestoneClaim, day));
    grant();
  }
  signAwardMap[day] = true;
  Save();
  return true;
}

SignInAwardState SignManager::AwardStateAt(int day, int reached) const {
  // With 5 reached, day 7 cannot be claimed, while day 5 can until its mark is set.
  if (reached < day) return SignInAwardState::CanNotGet;
  return signAwardMap.ValueOr(day) ? SignInAwardState::Awarded : SignInAwardState::CanGet;
}

void SignManager::Save() {
  DataManager::Instance().SaveDataByType(ServerDataType::sign);
}

}  // namespace Zorvik

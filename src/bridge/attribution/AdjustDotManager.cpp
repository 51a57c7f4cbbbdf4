/*
 * Builds the names of attribution events, looks each up in the table and sends it through
 * SDKBridge when its repeat rule allows. SDKBridge calls back to note the token's time and the
 * name's count, and the next repeat check reads that time. The same record holds the login days,
 * which a new day counts first and reports afterwards. The record is replaced only through Adopt,
 * which keeps both maps present.
 */
#include "bridge/attribution/AdjustDotManager.h"

#include <algorithm>
#include <utility>

#include <fmt/args.h>

#include "bridge/SDKBridge.h"
#include "core/ConstDefine.h"
#include "core/config/ConfigManager.h"
#include "core/save/DataManager.h"
#include "core/timer/TimerManager.h"
#include "economy/pay/PayManager.h"
#include "engine/base/Log.h"

namespace Zorvik {
namespace {

constexpr int kLastNamedPayment = 15;
constexpr int kLastNamedStreakDay = 7;

/// The `repeat` of a row.
enum class Repeat { Once = 1, Always = 2, Daily = 3 };

/// Empty for a kind that goes by its own name.
std::string_view NamePattern(AdjustDotType type) {
  using enum AdjustDotType;
  // Values arrive as text, so padding needs the explicit fill: "3" and "12" give book_start_03_12.
  switch (type) {
    case money_pay: return "money_pay_{}";
    case purchase_pack_click:
    case purchase_discount_click: return "{}_click";
    case purchase_pack_buysucc: return "{}_buysucc";
    case func_poster_book: return "func_poster_book_{}_click";
    case login_continue_day: return "login_continue_day_{}";
    case login_day: return "login_day_{}";
    case match3_start: return "match3_start_{}";
    case book_option_choice: return "book_choice_{}_{}_{}_{}_{}_succ";
    case book_start: return "book_start_{:0>2}_{:0>2}";
    case book_complete: return "book_complete_{:0>2}_{:0>2}";
    case book_node: return "book_{}_{:0>2}_{}_{}";
    case book_launch: return "book_{}_launch";
    case book_banner_click: return "book_banner_{}_click";
    default: return {};
  }
}

void Save() {
  DataManager::Instance().SaveDataByType(ServerDataType::adjustDot);
}

}  // namespace

AdjustDotManager::AdjustDotManager() {
  // Gives both maps a value before any record is loaded, since the other methods use them
  // unchecked.
  Adopt({});
  Bus::Subscribe(*this, ConstDefine::Event_StartNewDay, [this] {
    // Counting comes first because the report reads the day numbers it changes.
    CountLoginDay();
    CheckLoginTrackEvent();
  });
}

std::string AdjustDotManager::EventName(AdjustDotType type, const EventArgs& args) {
  const std::string_view pattern = NamePattern(type);
  if (pattern.empty()) return EnumName(type);
  // Each placeholder has one opening brace, so counting braces gives the values needed. fmt throws
  // when a value is missing, hence the check before formatting; surplus values are ignored.
  if (std::ssize(args) < std::ranges::count(pattern, '{')) {
    Log::Error("the attribution event {} was given too few values", type);
    return {};
  }
  fmt::dynamic_format_arg_store<fmt::format_context> values;
  for (const EventArg& arg : args) values.push_back(arg.text);
  return fmt::vformat(pattern, values);
}

void AdjustDotManager::TrackEvent(AdjustDotType type, const EventArgs& args) {
  type == AdjustDotType::money_pay ? TrackPayment() : SendIfDue(EventName(type, args));
  // Saved after sending, because the send changes the times and counts through the bridge.
  Save();
}

void AdjustDotManager::CheckLoginTrackEvent() {
  const int day = state_.seriesLoginDay;
  if (day == 1) {
    TrackEvent(AdjustDotType::login_day_1);
  } else {
    // Streak day 3 reports login_continue_day_3, while day 9 still reports login_continue_day_7.
    // The total reported below has no such cap.
    TrackEvent(AdjustDotType::login_continue_day, {day > 1 ? std::min(day, kLastNamedStreakDay) : kLastNamedStreakDay});
  }
  TrackEvent(AdjustDotType::login_day, {state_.loginDay});
}

void AdjustDotManager::LoadServerData() {
  Adopt(DataManager::Instance().GetData<AdjustDotServerData>());
}

void AdjustDotManager::SaveServerData() {
  DataManager::Instance().GetData<AdjustDotServerData>() = state_;
}

void AdjustDotManager::ShiftMoments(const ClockSet& set) {
  // All moments in the record move by the same number of days; a new time field has to be moved
  // here too. The counts stay as they are.
  const std::int64_t days = set.days;
  MoveBack(state_.lastPayTime, days);
  MoveBack(state_.lastLoginZeroTicks, days);
  if (state_.adjustDotTimeDic) {
    for (auto& [token, sent] : *state_.adjustDotTimeDic) MoveBack(sent, days);
  }
  Save();
}

void AdjustDotManager::RecordSendTime(const std::string& token) {
  (*state_.adjustDotTimeDic)[token] = TimerManager::GetCurrentTime();
}

void AdjustDotManager::CountSend(const std::string& point) {
  ++(*state_.adjustDotCountDic)[point];
}

void AdjustDotManager::Adopt(AdjustDotServerData record) {
  state_ = std::move(record);
  if (!state_.adjustDotTimeDic) state_.adjustDotTimeDic.emplace();
  if (!state_.adjustDotCountDic) state_.adjustDotCountDic.emplace();
}

void AdjustDotManager::TrackPayment() {
  // The old payment time has to be compared before the next line overwrites it.
  if (TimerManager::IsNewDay(state_.lastPayTime)) isTodayPay_ = false;
  state_.lastPayTime = TimerManager::GetCurrentTime();
  // The exchange tests and sets the flag in one step, so a second payment on the same day skips
  // this event. It goes straight to the bridge, without the repeat rule of its row.
  if (!std::exchange(isTodayPay_, true)) {
    const AdjustDotData row = ConfigManager::Instance().GetAdjustPointToken("money_pay_today");
    if (!row.point.empty()) SDKBridge::Instance().TraceEvent(row.point, row.token);
  }
  // Payments past the 15th share a name: the 20th is sent as money_pay_15.
  SendIfDue(EventName(AdjustDotType::money_pay, {std::min(PayManager::Instance().payCount, kLastNamedPayment)}));
}

void AdjustDotManager::SendIfDue(const std::string& point) {
  const AdjustDotData row = ConfigManager::Instance().GetAdjustPointToken(point);
  // The last send is found by token, so rows with the same token share it.
  const std::int64_t* lastSent = state_.adjustDotTimeDic->Find(row.token);
  const auto repeat = static_cast<Repeat>(row.repeat);
  // A Daily row sent yesterday is due and one sent today is not. A repeat value outside 1 to 3 is
  // never due.
  const bool isDue = repeat == Repeat::Always || (repeat == Repeat::Once && !lastSent) ||
                     (repeat == Repeat::Daily && (!lastSent || TimerManager::IsNewDay(*lastSent)));
  if (isDue) SDKBridge::Instance().TraceEvent(row.point, row.token);
}

void AdjustDotManager::CountLoginDay() {
  const std::int64_t today = TimerManager::TodayZeroTicks();
  const int days = TimerManager::GetIntervalDays(state_.lastLoginZeroTicks, today);
  // A clock set back counts no day, and the day last counted stays the one to count from.
  if (days < 0) return;
  state_.lastLoginZeroTicks = today;
  // A gap of 0 days changes no count. A gap of 1 adds to the total and the streak; a gap of 3 adds
  // one to the total, not three, and begins a new streak at 1.
  if (days >= 1) ++state_.loginDay;
  if (days == 1) ++state_.seriesLoginDay;
  if (days > 1) {
    state_.seriesLoginDay = 1;
    ++state_.inSeriesLoginDay;
  }
  Save();
}

}  // namespace Zorvik

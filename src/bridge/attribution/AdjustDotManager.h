#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "bridge/EventArgs.h"
#include "bridge/attribution/AdjustDotType.h"
#include "core/save/ServerDataType.h"
#include "core/singleton/Singleton.h"
#include "core/timer/ClockSet.h"
#include "engine/base/OrderedMap.h"

namespace Zorvik {

struct AdjustDotServerData {
  static constexpr ServerDataType kType = ServerDataType::adjustDot;

  std::int64_t lastPayTime = 0;
  /// When each token was last sent.
  std::optional<OrderedMap<std::string, std::int64_t>> adjustDotTimeDic;
  /// How often each event name was sent.
  std::optional<OrderedMap<std::string, int>> adjustDotCountDic;
  /// The day within the current streak, from 1.
  int seriesLoginDay = 0;
  /// The streaks begun so far.
  int inSeriesLoginDay = 0;
  int loginDay = 0;
  std::int64_t lastLoginZeroTicks = 0;

  template <class Archive>
  void Fields(Archive& ar) {
    ar("lastPayTime", lastPayTime);
    ar("adjustDotTimeDic", adjustDotTimeDic);
    ar("adjustDotCountDic", adjustDotCountDic);
    ar("seriesLoginDay", seriesLoginDay);
    ar("inSeriesLoginDay", inSeriesLoginDay);
    ar("loginDay", loginDay);
    ar("lastLoginZeroTicks", lastLoginZeroTicks);
  }
};

/// Sends the attribution events as often as the table "data_point" allows, and counts the login days.
class AdjustDotManager final : public Singleton<AdjustDotManager> {
public:
  AdjustDotManager();

  /// The event's key in the table. The book kinds pad their chapter here; `match3_start` takes its level padded.
  static std::string EventName(AdjustDotType type, const EventArgs& args = {});

  /// An event with no row is not sent.
  void TrackEvent(AdjustDotType type, const EventArgs& args = {});
  void CheckLoginTrackEvent();

  void LoadServerData();
  /// Counts today as a login day unless it is counted already; at the start, once the clock has been looked at.
  void CountLoginDay();
  void SaveServerData();
  /// The daily rows and the login days keep their days when the clock is set.
  void ShiftMoments(const ClockSet& set);

  // The bridge notes each send.
  void RecordSendTime(const std::string& token);
  void CountSend(const std::string& point);

private:
  void Adopt(AdjustDotServerData record);
  void TrackPayment();
  void SendIfDue(const std::string& point);

  AdjustDotServerData state_;
  bool isTodayPay_ = false;
};

}  // namespace Zorvik

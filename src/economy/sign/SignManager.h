#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/save/ServerDataType.h"
#include "core/singleton/Singleton.h"
#include "core/timer/ClockSet.h"
#include "engine/base/Enum.h"
#include "engine/base/OrderedMap.h"

namespace Zorvik {

struct SignServerData {
  static constexpr ServerDataType kType = ServerDataType::sign;

  /// Milestone claims by track day.
  std::optional<OrderedMap<std::string, bool>> signAwardMap;
  int currentSignDay = 0;
  std::int64_t lastSignTime = 0;
  bool isTodaySignIn = false;
  int signInTime = 0;
  /// Seconds by which the local clock was ahead of UTC where the last sign-in was made. Files from before it was kept
  /// lack it: their sign-in is taken as made in the zone of the start.
  std::optional<int> lastSignZoneOffset;

  template <class Archive>
  void Fields(Archive& ar) {
    ar("signAwardMap", signAwardMap);
    ar("currentSignDay", currentSignDay);
    ar("lastSignTime", lastSignTime);
    ar("isTodaySignIn", isTodaySignIn);
    ar("signInTime", signInTime);
    ar("lastSignZoneOffset", lastSignZoneOffset);
  }
};

ENGINE_ENUM(SignInState, CanSign, CanNotSign, Signed);
ENGINE_ENUM(SignInAwardState, CanGet, CanNotGet, Awarded);

/// The daily sign-in: one a local calendar day, on a 7-day cycle of day items and a 30-day track of rewards.
class SignManager final : public Singleton<SignManager> {
public:
  static constexpr int kDaysPerCycle = 7;
  /// The day that stands for "the cycle's next one".
  static constexpr int kNextDay = -1;

  void LoadServerData();
  void SaveServerData();
  /// Starts a new sign-in day when the local date is later than the date of the last sign-in where it was made.
  void UpdateSignInfo();
  /// The day change of a start, and the sign-ins and milestones left unmarked by a kill, once the clock has been looked
  /// at: judged before, the day would be judged against a last sign-in that the clock's move has not moved yet.
  void StartDay();
  /// Today's sign-in stays today's, and the next day comes when it would have, when the clock is set.
  void ShiftMoments(const ClockSet& set);

  SignInState GetSignInState(int day) const;
  /// Grants the track day's row, each count times `multiple`, and saves. False, changing nothing, when refused.
  bool SignIn(int day, int multiple);
  /// The track day reached once today is signed.
  int GetCanSignDay() const { return isTodaySignIn ? signInTime : signInTime + 1; }
  bool IsCanSignIn() const;
  SignInAwardState GetSignAwardState(int day) const { return AwardStateAt(day, GetCanSignDay()); }
  /// As it stood before today's sign-in.
  SignInAwardState GetSignAwardLastDayState(int day) const { return AwardStateAt(day, GetCanSignDay() - 1); }
  /// Marks a claimable milestone claimed once `grant` has granted it with a note of the claim, and saves at once so
  /// that a relaunch neither grants it again nor loses it.
  bool GetSignAward(int day, const std::function<void()>& grant = {});
  int GetLastSignDay() const { return signInTime; }

  OrderedMap<int, bool> signAwardMap;
  int currentSignDay = 0;
  /// UTC ticks; 0 before the first sign-in.
  std::int64_t lastSignTime = 0;
  bool isTodaySignIn = false;
  int signInTime = 0;
  const int maxAwardDay = 30;

private:
  static constexpr std::string_view kSignInClaim = "signIn_";
  static constexpr std::string_view kMilestoneClaim = "signAward_";
  /// The last sign-in's zone, as in the record: a move to a zone whose midnight has passed starts no second day.
  int lastSignZone_ = 0;

  SignInAwardState AwardStateAt(int day, int reached) const;
  void MarkSignedIn(std::int64_t ticks);
  /// Marks the sign-ins and milestones that were granted and never marked, as a kill between the two leaves them.
  void FinishClaims();
  static void Save();
};

}  // namespace Zorvik

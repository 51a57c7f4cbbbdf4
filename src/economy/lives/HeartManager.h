#pragma once

#include <cstdint>
#include <string>

#include "core/save/ServerDataType.h"
#include "core/singleton/Singleton.h"
#include "core/timer/ClockSet.h"
#include "core/timer/Timer.h"

namespace Zorvik {

ENGINE_ENUM(HeartState, None, NoFull, Full, Infinite);

/// Times are seconds since 0001-01-01 UTC.
struct HeartServerData {
  static constexpr ServerDataType kType = ServerDataType::heart;

  int HeartNum = 0;
  /// The moment from which the next life is counted.
  std::int64_t lastGetHeartTime = 0;
  std::int64_t infiniteEndTime = 0;
  /// The refills bought with diamonds, each noted with its spend under its number.
  int refillCount = 0;
  /// The grants of unlimited lives from gifts and goods, each noted with its grant under its number.
  int unlimitedCount = 0;

  template <class Archive>
  void Fields(Archive& ar) {
    ar("HeartNum", HeartNum);
    ar("lastGetHeartTime", lastGetHeartTime);
    ar("infiniteEndTime", infiniteEndTime);
    ar("refillCount", refillCount);
    ar("unlimitedCount", unlimitedCount);
  }
};

/// The lives: a lost or quit level takes one, time gives them back, and for a while they can be unlimited.
class HeartManager final : public Singleton<HeartManager> {
public:
  static constexpr int HEART_MAX = 5;
  static constexpr int ONE_HEART_NEED_SECOND = 900;
  static constexpr int PER_LIFE_PRICE = 4;

  void Init();
  /// The state is judged later, by `UpdateHeartState`, once the start has looked at the clock.
  void LoadServerData();
  void SaveServerData();
  /// The countdown and the unlimited period keep what was left of them when the clock is set.
  void ShiftMoments(const ClockSet& set);
  void FirstLoginHandle();
  void Reset();
  void Dispose() { levelEvents_.Reset(); }

  int HeartNum() const { return data_.HeartNum; }
  HeartState State() const { return state_; }
  /// As of the last catch-up.
  bool HeartEnough() const { return state_ == HeartState::Infinite || HeartNum() > 0; }
  /// Catches up first, and opens the lives window when there is none.
  bool CheckHeartEnough();

  /// A gain, and a loss from full, restart the countdown.
  void AddHeartNum(int n);
  /// `cumulative` adds to what is left of a running period.
  void AddInfiniteLife(std::int64_t seconds, bool cumulative);

  /// Seconds until the next life; 0 or less when one is due.
  int GetNeedTime() const;
  /// Seconds of unlimited lives left.
  int GetInfiniteTime() const;
  /// The lives that one refill buys.
  static int GetRefillCount() { return 1; }
  /// The key under which a spend notes the next refill that it pays for.
  std::string NextRefillPurchase() const;
  /// Grants a refill that was paid for, counted in the same write.
  void AddBoughtRefill();
  /// The key under which a grant of items notes the next unlimited lives that it gives.
  std::string NextUnlimitedGrant() const;
  /// Gives unlimited lives that a grant of items noted, counted in the same write.
  void AddGrantedUnlimited(std::int64_t seconds);

  /// Grants the lives that are due and publishes the countdown.
  void UpdateHeartData();
  /// While it is open, that happens every second.
  void OpenOrCloseTimer(bool isOpen);
  /// Unlimited while the period runs, else full or not. Judged against a clock set back while the game was closed,
  /// before the period's end had moved with it, a period that is over would run again and fill the lives as it ended.
  void UpdateHeartState();

private:
  /// Grants the refills that were paid for and never reached the file, and forgets the notes of those that did.
  void FinishRefills();
  /// Gives the unlimited lives that a grant noted and that never reached the file.
  void FinishUnlimited();
  void ListenToLevels();
  void SetHeartNum(std::int64_t count);
  void SetState(HeartState state);
  void UpdateLastGetHeartTime();
  static void SaveDataImmediate();

  HeartServerData data_;
  HeartState state_ = HeartState::None;
  Timer countDownTimer_;
  Scope levelEvents_;
};

}  // namespace Zorvik

#pragma once

#include <cstdint>

#include "core/Prelude.h"
#include "core/timer/ClockSet.h"
#include "engine/base/Enum.h"
#include "engine/base/Signal.h"
#include "progress/recorders/RecorderType.h"

namespace Zorvik {

// When a count goes back to 0 by itself.
ENGINE_ENUM(RecorderResetType, None, OnAppQuit, EveryDay, EveryWeek);

/// The saved form of one count. A count that keeps no time stores 0.
struct RecorderData {
  int Count = 0;
  std::int64_t LastRecordTime = 0;

  template <class Archive>
  void Fields(Archive& ar) {
    ar("Count", Count);
    ar("LastRecordTime", LastRecordTime);
  }
};

/// One counted player action. A change runs the recorder's reaction before the new count is stored, so the reaction
/// still reads the old one; zeroing runs nothing.
class Recorder {
public:
  using Reaction = void (*)(int lastCount, int newCount);

  Recorder(RecorderType type, RecorderResetType resetType, Reaction reaction)
      : type_(type), resetType_(resetType), reaction_(reaction) {}

  RecorderType Type() const { return type_; }
  RecorderResetType ResetType() const { return resetType_; }
  std::int64_t LastRecordTime() const { return lastRecordTime_; }

  /// After the daily reset, when one is due.
  int Count();
  /// Nothing happens when the value is the stored one, even a stale one.
  void SetCount(int value);
  void Add(int addCount);
  void ResetCount() { count_ = 0; }
  void Dispose();

  /// Told of every change before the reaction runs.
  Subscription Subscribe(Owner owner, std::function<void(int, int)> listener) {
    return changed_.Add(std::move(owner), std::move(listener));
  }

  RecorderData Data() const { return {count_, lastRecordTime_}; }
  /// With no saved data, a recorder that keeps time starts from now.
  void Load(const RecorderData* data);

  /// A daily count from another local day reads as 0, until the next change stamps a new time.
  void TryAutoReset();
  /// By whole days, so that a set-back clock neither keeps the day's count nor clears it early.
  void ShiftMoments(const ClockSet& set);

private:
  bool KeepsTime() const {
    return resetType_ == RecorderResetType::EveryDay || resetType_ == RecorderResetType::EveryWeek;
  }
  bool CheckNeedReset() const;

  RecorderType type_;
  RecorderResetType resetType_;
  Reaction reaction_;
  std::int64_t lastRecordTime_ = 0;
  Signal<int, int> changed_;
  int count_ = 0;
};

}  // namespace Zorvik

/*
 * Keeps one count, applies its daily reset when the count is next touched, and passes changes on.
 * Add ends in SetCount, which tells the listeners, then runs the reaction, and stores the value
 * last; Load and Dispose set the count silently.
 */
#include "progress/recorders/Recorder.h"

#include "core/timer/TimerManager.h"
#include "engine/base/Log.h"

namespace Zorvik {

int Recorder::Count() {
  TryAutoReset();
  return count_;
}

void Recorder::SetCount(int value) {
  if (value == count_) return;
  TryAutoReset();
  const int last = count_;
  changed_.Emit(last, value);
  if (reaction_) reaction_(last, value);
  // The value computed before the calls wins: a change that a listener or the reaction made to
  // this same recorder is overwritten here.
  count_ = value;
  if (KeepsTime()) lastRecordTime_ = TimerManager::GetCurrentTime(TimeUnit::Ticks, false);
}

void Recorder::Add(int addCount) {
  TryAutoReset();
  // The reset came first, so a stale 4 plus 1 gives 1, not 5.
  SetCount(count_ + addCount);
}

void Recorder::Dispose() {
  changed_.Clear();
  count_ = 0;
}

void Recorder::Load(const RecorderData* data) {
  if (data) {
    count_ = data->Count;
    lastRecordTime_ = data->LastRecordTime;
    return;
  }
  Log::Warning("Recorder {} 无数据！", type_);
  count_ = 0;
  lastRecordTime_ = KeepsTime() ? TimerManager::GetCurrentTime(TimeUnit::Ticks, false) : 0;
}

bool Recorder::CheckNeedReset() const {
  switch (resetType_) {
    case RecorderResetType::None:
    case RecorderResetType::OnAppQuit:
    case RecorderResetType::EveryWeek: return false;
    case RecorderResetType::EveryDay: return TimerManager::IsNewDay(lastRecordTime_);
  }
  Log::Error("CheckNeedReset error! 尚未处理的 ResetType : {}", ToInt(resetType_));
  return false;
}

void Recorder::ShiftMoments(const ClockSet& set) {
  MoveBack(lastRecordTime_, set.days);
}

void Recorder::TryAutoReset() {
  if (!CheckNeedReset()) return;
  Log::Warning("AutoReset");
  count_ = 0;
}

}  // namespace Zorvik

/*
 * Works out what a tween shows at a given time. Seek begins the motion once the delay is over,
 * splits the time played into loop and fraction for Show, then emits the signals. Show hands the
 * fraction to the steps, each of which seeks in the same way, and to the motion.
 */
#include "engine/tween/TweenState.h"

#include <limits>

namespace Engine {
namespace {

// Frame times do not add up exactly; without this a tween of 15 frames would take 16.
constexpr double kTolerance = 1e-5;
constexpr double kEndOfTime = std::numeric_limits<float>::max();

}  // namespace

// An endless tween ends with the loop it is in: in its third, loop_ is 2 and the count becomes 3.
void TweenState::Complete() {
  if (settings.loops == Tween::kForever) settings.loops = loop_ + 1;
  Seek(kEndOfTime);
}

// The step's length is read here, so its delay, seconds and loops must be set before. After 2
// seconds appended and 3 joined, both from 0, the next one appended starts at 3.
void TweenState::AddStep(std::shared_ptr<TweenState> step, bool isJoined) {
  const float start = isJoined && !steps_.empty() ? steps_.back().start : settings.seconds;
  step->isStep_ = true;
  if (step->settings.loops == Tween::kForever) step->settings.loops = 1;
  settings.seconds = std::max(settings.seconds, start + step->TotalSeconds());
  steps_.push_back({start, std::move(step)});
}

bool TweenState::IsCancelled() const {
  return isKilled_ || !owner_.IsAlive() || (settings.secondOwner && !settings.secondOwner->IsAlive());
}

float TweenState::TotalSeconds() const {
  return settings.delay + settings.seconds * settings.loops;
}

// Runs once, as Rewind keeps the motion: later loops share the start value, and a speed is not
// converted twice. 12 units at a speed of 4 last 3 seconds.
void TweenState::Begin() {
  motion_ = begin_ ? begin_() : Tween::Motion{};
  if (settings.isSpeedBased) settings.seconds = settings.seconds > 0 ? motion_->distance / settings.seconds : 0;
}

void TweenState::Seek(double elapsed) {
  if (!IsActive()) return;
  elapsed_ = elapsed;
  const double played = elapsed - settings.delay;
  if (played < -kTolerance) return;
  if (!motion_) Begin();

  const bool isEndless = settings.loops == Tween::kForever && settings.seconds > 0;
  const int loops = std::max(settings.loops, 1);
  const bool isOver = !isEndless && played + kTolerance >= double{settings.seconds} * loops;
  if (isOver) {
    isFinished_ = true;
    Show(loops - 1, 1);
  } else {
    // The seconds are above 0 here, as a tween of no length is already over. 5 seconds played at 2
    // a loop give 2.5: loop 2, half way.
    const double position = std::max(played, 0.0) / settings.seconds;
    Show(static_cast<int>(position), static_cast<float>(position - std::floor(position)));
  }
  if (!IsCancelled()) updated.Emit();
  if (isOver && !IsCancelled()) completed.Emit();
}

void TweenState::Show(int loop, float fraction) {
  // The steps of the loop left behind are finished first, so that their ends and callbacks are not
  // skipped, and only then rewound.
  if (std::exchange(loop_, loop) != loop) {
    SeekSteps(1);
    for (const Step& step : steps_) step.tween->Rewind();
  }
  SeekSteps(fraction);
  if (!motion_->apply) return;
  if (settings.loopType == LoopType::Yoyo && loop % 2 == 1) fraction = 1 - fraction;
  motion_->apply(settings.curve && fraction < 1 ? settings.curve->Evaluate(fraction) : Eased(settings.ease, fraction));
}

void TweenState::SeekSteps(float fraction) {
  // At the end the steps are sought far past their own ends, so rounding leaves none unfinished.
  const double time = fraction < 1 ? fraction * settings.seconds : kEndOfTime;
  for (std::size_t i = 0; i < steps_.size() && !IsCancelled(); ++i) steps_[i].tween->Seek(time - steps_[i].start);
}

void TweenState::Rewind() {
  isFinished_ = false;
  loop_ = 0;
  for (const Step& step : steps_) step.tween->Rewind();
}

}  // namespace Engine

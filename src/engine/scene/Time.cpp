/*
 * Moves the scaled and the unscaled clock on by one frame and counts it.
 */
#include "engine/scene/Time.h"

namespace Engine {

Time::State Time::state_;

void Time::Advance(float seconds) {
  state_.unscaledDelta = seconds;
  state_.delta = seconds * state_.scale;
  state_.unscaledNow += state_.unscaledDelta;
  state_.now += state_.delta;
  ++state_.frameCount;
}

}  // namespace Engine

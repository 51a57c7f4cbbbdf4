#pragma once

#include "core/Prelude.h"

namespace Zorvik::UI {

/// The testers' way into debug mode: presses on the left and right halves of the screen by turns, left first.
/// A press on the wrong half starts the pattern again.
class HiddenSwitch {
public:
  static constexpr int kPresses = 6;

  /// True when this press completes the pattern, which then starts again.
  bool Press(bool isLeftHalf);
  void Reset();
  int Count() const { return count_; }

private:
  int count_ = 0;
  bool expectsLeft_ = true;
};

}  // namespace Zorvik::UI

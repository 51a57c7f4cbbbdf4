/*
 * Counts presses on alternating halves; a press on the wrong half clears the count and is not
 * itself counted.
 */
#include "ui/hall/HiddenSwitch.h"

namespace Zorvik::UI {

bool HiddenSwitch::Press(bool isLeftHalf) {
  if (isLeftHalf != expectsLeft_) {
    Reset();
    return false;
  }
  expectsLeft_ = !expectsLeft_;
  if (++count_ < kPresses) return false;
  Reset();
  return true;
}

void HiddenSwitch::Reset() {
  count_ = 0;
  expectsLeft_ = true;
}

}  // namespace Zorvik::UI

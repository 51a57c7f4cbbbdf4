/*
 * Turns the presses, holds and waits of the pointer into one pending command, which TakeCommand
 * hands over and clears.
 */
#include "match3/props/input/BoardPointer.h"

#include <utility>

#include "engine/platform/Input.h"

namespace Zorvik::Match3Core {

InputCommandType BoardPointer::TakeCommand() {
  if (Input::WasPressed()) Press();
  // Raised anew in each listening frame while the pointer is far enough, so a drag toward an edge
  // can still swap after it turns.
  if (Input::IsHeld() && glm::distance(Input::PointerPosition(), pressPoint_) > CHECK_DRAG_MIN_DIS) {
    Raise(InputCommandType::Drag);
  }
  return std::exchange(command_, InputCommandType::None);
}

void BoardPointer::Ignore() {
  if (Input::WasPressed()) canSwap_ = false;
}

void BoardPointer::Spend() {
  clickTimer_.Remove();
  canSwap_ = false;
}

void BoardPointer::Press() {
  pressPoint_ = Input::PointerPosition();
  canSwap_ = true;
  if (clickTimer_) {
    clickTimer_.Remove();
    Raise(InputCommandType::Click_Double);
  } else {
    clickTimer_ = After(*this, CHECK_DOUBLE_CLICK_MAX_TIME, [this] { Raise(InputCommandType::Click_One); });
  }
}

}  // namespace Zorvik::Match3Core

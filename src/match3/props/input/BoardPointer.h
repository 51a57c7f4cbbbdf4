#pragma once

#include "core/timer/Timer.h"
#include "engine/base/Enum.h"
#include "engine/base/Math.h"
#include "match3/board/LevelObject.h"

namespace Zorvik::Match3Core {

// Of the commands that come up in one frame, the greatest wins.
ENGINE_ENUM(InputCommandType, None, Click_One, Click_Double, Drag);

/// Tells clicks, double clicks and drags of the primary pointer apart. A click comes when the time for a second press
/// has run out, whether or not the pointer is still down.
class BoardPointer final : public LevelObject {
public:
  /// In screen pixels.
  static constexpr float CHECK_DRAG_MIN_DIS = 20;
  static constexpr float CHECK_DOUBLE_CLICK_MAX_TIME = 0.2f;

  /// Once in each frame in which the board listens. A click that came due in other frames has waited for it.
  InputCommandType TakeCommand();
  /// Once in each other frame: a press that the board did not see must not carry on an earlier one.
  void Ignore();

  /// The current press has not made its one swap yet.
  bool CanSwap() const { return canSwap_; }
  /// Where the latest press began, in screen pixels.
  Vec2 PressPoint() const { return pressPoint_; }
  /// The current press has swapped, and so is no click.
  void Spend();

private:
  void Press();
  void Raise(InputCommandType command) { command_ = std::max(command_, command); }

  InputCommandType command_ = InputCommandType::None;
  Vec2 pressPoint_{0};
  /// Live while a second press would make a double click.
  Timer clickTimer_;
  bool canSwap_ = false;
};

}  // namespace Zorvik::Match3Core

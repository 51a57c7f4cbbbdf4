#pragma once

#include "core/timer/Timer.h"
#include "match3/board/LevelObject.h"

namespace Zorvik::Match3Core {

/// The board stands, and no match that has just formed is still to be found.
bool IsBoardAtRest();

/// Counts the moves, and decides at the end of each turn whether the level is won or lost.
class StepManager final : public LevelObject {
public:
  void Init(int stepCount);
  int LeftSteps() const { return stepCount_; }

  /// With `checkFail`, a last move that finds every goal reached completes the level at once.
  void UseStep(bool checkFail);
  /// Adds moves or takes them, never below 0. Added moves also raise the fall-down manager's `step`.
  void SetChangeStep(int num);

  void CheckLevelStateChange();
  /// Decides a second after the last call, or once the board stands after that. It covers hits that end no turn.
  void DelayCheckLevelVictory();
  void RemoveDelayCheckLevelVictoryTimer() const { delayCheck_.Remove(); }

private:
  int stepCount_ = 0;
  bool isListening_ = false;
  Timer delayCheck_;
};

}  // namespace Zorvik::Match3Core

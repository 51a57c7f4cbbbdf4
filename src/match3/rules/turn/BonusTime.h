#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/timer/Timer.h"
#include "engine/routine/Routine.h"
#include "match3/board/GridPosition.h"
#include "match3/board/LevelObject.h"
#include "match3/cells/CellType.h"

namespace Zorvik {
class EliminatePropItem;
}

namespace Zorvik::Match3Core {

/// The show after a victory: it fires the special pieces on the board, turns each move left into another, and fires
/// those.
class BonusTime final : public LevelObject {
public:
  /// `onEnd` runs when the board has come to rest with nothing left to fire.
  void Start(std::function<void()> onEnd);
  /// For good: nothing more is fired, and the pieces in flight vanish.
  void Stop();

private:
  Routine VictoryRewardProgress(std::function<void()> onEnd);
  Routine FireAllProps();
  Routine ConvertMoves();
  void Launch(GridPosition target, CellType type, float speedRatio);
  void SetFallingDown(bool isFallingDown);

  /// Keeps firing while the board moves.
  Timer triggerPropTimer_;
  std::vector<std::shared_ptr<EliminatePropItem>> items_;
  int flyingCount_ = 0;
};

}  // namespace Zorvik::Match3Core

#pragma once

#include <functional>

#include "engine/routine/Routine.h"
#include "match3/board/LevelObject.h"
#include "match3/cells/EliminateReason.h"

namespace Zorvik::Match3Core {

/// Carries out the three in-level boosters. Each spends its item and tells the level's display; none uses a move.
/// The caller has checked the grids.
class MagicPropManager final : public LevelObject {
public:
  /// The sorting order of the brush and the hand.
  static constexpr int MAGIC_ORDER = 35;

  /// Hits whatever stands there when the hammer comes down.
  void UseMagicHammer(GridPosition pos);
  /// Sweeps the row from the left and then the column from the top, while nothing falls.
  void UseMagicBrush(GridPosition pos, bool haveCarpet);
  /// Swaps two pieces, which stay so without a match. If one has gone by the time the hand closes, nothing is spent
  /// and the topic carries false. `onCompleted` runs either way.
  void UseMagicHand(GridPosition curGridPos, GridPosition toGridPos, std::function<void()> onCompleted);

  /// Something stands there, and it is not part of a large obstacle or an area, which are bound to their places.
  static bool CanHandLift(GridPosition pos);

  /// A booster has not finished with the board yet.
  bool IsWorking() const { return working_ > 0; }

private:
  Routine Hammer(GridPosition pos);
  Routine Brush(GridPosition pos, EliminateReason hit);
  Routine Hand(GridPosition from, GridPosition to, std::function<void()> onCompleted);
  Routine Work(Routine booster);

  int working_ = 0;
};

}  // namespace Zorvik::Match3Core

#pragma once

#include <functional>

#include "match3/cells/EliminateReason.h"
#include "match3/cells/areas/AreaBorders.h"

namespace Zorvik::Match3Core {

class Grid;

/// The level's oil, which lies over pieces and only shrinks.
class OilCtrl final : public AreaCtrl {
public:
  OilCtrl();

  /// Draws the area at the level's start.
  void InitInScreen();
  void AnimateCrateCarpet(const Grid& grid, const std::function<void()>& onComplete = {});
  /// The oil there is gone.
  void BeTrigger(EliminateReason reason, GridPosition selfPos);
  /// Lets go of the tiles at the level's end.
  void Dispose();

  /// Where the edges of oil draw: over pieces, under chains.
  static constexpr int kTileOrder = 20;
};

}  // namespace Zorvik::Match3Core

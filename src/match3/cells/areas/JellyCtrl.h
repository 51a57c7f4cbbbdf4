#pragma once

#include <functional>

#include "match3/cells/EliminateReason.h"
#include "match3/cells/areas/AreaBorders.h"

namespace Zorvik::Match3Core {

class Grid;

/// The level's jelly. It never grows: its grids only leave as their jelly is cleared.
class JellyCtrl final : public AreaCtrl {
public:
  JellyCtrl();

  /// Draws the area at the level's start.
  void InitInScreen();
  void AnimateCrateCarpet(const Grid& grid, const std::function<void()>& onComplete = {});
  /// The jelly there has lost its last layer.
  void BeTrigger(EliminateReason reason, GridPosition selfPos);
  void AnimateDestoryCarpet(const Grid& grid);
};

}  // namespace Zorvik::Match3Core

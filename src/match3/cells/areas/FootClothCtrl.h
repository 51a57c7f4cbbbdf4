#pragma once

#include <vector>

#include "match3/cells/areas/AreaBorders.h"

namespace Zorvik::Match3Core {

class Grid;

/// The level's foot cloth. It only spreads: matches and blasts that start on it or cross it lay it where they hit.
class FootClothCtrl final : public AreaCtrl {
public:
  FootClothCtrl();

  /// Draws the cloth that the level starts with.
  void InitInScreen();
  bool HasAnyCarpet(const std::vector<GridPosition>& positions) const;
  /// Nothing where there is cloth already, or where the grid takes none.
  void TryCreateFootClothAt(GridPosition pos);
  void CreateFootCloths(const std::vector<GridPosition>& positions);
  /// Draws a covered grid; later than the start, each one counts toward the goal.
  void AnimateCrateCarpet(const Grid& grid, bool isInit);
};

}  // namespace Zorvik::Match3Core

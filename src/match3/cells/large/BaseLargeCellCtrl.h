#pragma once

#include <vector>

#include "match3/board/GridPosition.h"
#include "match3/board/LevelObject.h"
#include "match3/cells/CellType.h"

namespace Zorvik::Match3Core {

/// Drives an obstacle that spans several grids, or a group of obstacles that act together.
class BaseLargeCellCtrl : public LevelObject {
public:
  explicit BaseLargeCellCtrl(CellType type) : cellType(type) {}

  virtual void Init(std::vector<GridPosition> gpList) { gplist = std::move(gpList); }
  void AddPos(GridPosition gp);

  std::vector<GridPosition> gplist;
  CellType cellType;
};

}  // namespace Zorvik::Match3Core

#pragma once

#include "engine/base/OrderedMap.h"
#include "match3/cells/large/BaseLargeCellCtrl.h"

namespace Zorvik::Match3Core {

/// From each entrance to its exits.
using PortalTable = OrderedMap<GridPosition, std::vector<GridPosition>>;

class PortalCtrl final : public BaseLargeCellCtrl {
public:
  bool IsFromPoint(GridPosition pos) const;
  bool IsToPoint(GridPosition pos) const;
  bool Connects(GridPosition entrance, GridPosition exit) const;
  GridPosition GetToPoint(GridPosition gp) const;
  GridPosition GetFromPoint(GridPosition to) const;
  PortalCtrl() : BaseLargeCellCtrl(CellType::normal) {}
  void InitPortals(PortalTable portals);
};

}  // namespace Zorvik::Match3Core

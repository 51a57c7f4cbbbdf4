#pragma once

#include "engine/base/OrderedMap.h"
#include "match3/cells/large/BaseLargeCellCtrl.h"

namespace Zorvik::Match3Core {

/// From each entrance to its exits.
using PortalTable = OrderedMap<GridPosition, std::vector<GridPosition>>;

/// The level's portals. A piece leaves by the bottom of an entrance and comes out at the top of one of its exits.
class PortalCtrl final : public BaseLargeCellCtrl {
public:
  PortalCtrl() : BaseLargeCellCtrl(CellType::normal) {}

  /// Also draws the doors.
  void InitPortals(PortalTable portals);

  bool IsFromPoint(GridPosition pos) const { return transPoints_.contains(pos); }
  bool IsToPoint(GridPosition pos) const;
  bool Connects(GridPosition entrance, GridPosition exit) const;
  /// The entrance's only exit, free or not; of several, a random one that a piece can enter now. Or `none`.
  GridPosition GetToPoint(GridPosition gp) const;
  /// The first entrance that leads there, or `none`.
  GridPosition GetFromPoint(GridPosition to) const;

  /// How far a door stands from the centre of its grid.
  static constexpr float kDoorOffset = 0.85f;

private:
  PortalTable transPoints_;
};

}  // namespace Zorvik::Match3Core

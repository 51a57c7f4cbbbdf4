#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "match3/board/GridPosition.h"
#include "match3/board/LevelObject.h"
#include "match3/cells/CellType.h"
#include "match3/rules/goals/GoalMessage.h"

namespace Zorvik::Match3Core {

/// Drives an obstacle that spans several grids, or a group of obstacles that act together.
class BaseLargeCellCtrl : public LevelObject {
public:
  explicit BaseLargeCellCtrl(CellType type) : cellType(type) {}

  virtual void Init(std::vector<GridPosition> gpList) { gplist = std::move(gpList); }
  /// Adds a grid once.
  void AddPos(GridPosition gp) {
    if (std::ranges::count(gplist, gp) == 0) gplist.push_back(gp);
  }
  /// Its step once a turn has ended and the board stands.
  virtual void TurnEndDo() {}
  /// Looks again at the grids it lies under: a jelly bear, once jelly has left one of them.
  virtual void Check() {}
  bool Covers(GridPosition gp) const { return std::ranges::count(gplist, gp) > 0; }

  std::vector<GridPosition> gplist;
  CellType cellType;

protected:
  /// Its cells on the grids it covers go back with their layers.
  void ClearCells() const;
  /// The one way off the board: it lets go of its grids and leaves the manager, and counts toward its goal, whatever
  /// took it away, so that no goal waits for an obstacle that is gone.
  void LeaveBoard();
  /// What it counts toward as it leaves; nothing for one that counts in parts while it stands.
  virtual std::optional<GoalMessage> DepartureGoal() const { return std::nullopt; }
};

}  // namespace Zorvik::Match3Core

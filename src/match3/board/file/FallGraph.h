#pragma once

#include <map>
#include <set>
#include <vector>

#include "match3/board/Walls.h"
#include "match3/board/file/LevelData.h"

namespace Zorvik::Match3Core {

/// The ways that pieces can go, as the board lets them: straight down, through portals, and aside below, where they
/// slide past what stands. Walls stop them as on the board, corners included, and dead cells take none.
class FallGraph {
public:
  using Cells = std::set<GridPosition>;

  /// Keeps a reference to the layout. `deadCells` stay empty for good.
  FallGraph(const LevelLayout& layout, Cells deadCells);

  /// The portals that lead a piece back to where it entered, in the order of the file. Pieces would go round them for
  /// ever, whether a spawn point feeds them or not, and the board would never rest.
  std::vector<PortalEntry> FindEndlessLoops() const;

private:
  bool CanEnter(GridPosition pos) const;
  /// Through the cell's portals, straight down, and to either side below.
  std::vector<GridPosition> StepsFrom(GridPosition pos) const;
  bool Reaches(GridPosition from, GridPosition to) const;

  const LevelLayout& layout_;
  Cells spawnPoints_;
  Cells deadCells_;
  Walls walls_;
  std::map<GridPosition, Cells> exits_;
};

}  // namespace Zorvik::Match3Core

#pragma once

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "match3/board/file/LevelData.h"

namespace Zorvik::Match3Core {

/// The ways that pieces can take over an empty board: down, through portals and diagonally.
class FallGraph {
public:
  /// Keeps a reference to the layout.
  explicit FallGraph(const LevelLayout& layout);

  /// A cell of a closed loop that no spawn point feeds. After one match its pieces would fall for ever.
  std::optional<GridPosition> FindEndlessLoop() const;

private:
  using Cells = std::set<GridPosition>;

  bool CanEnter(GridPosition pos) const;
  /// Straight down, and through the cell's portals.
  std::vector<GridPosition> StepsFrom(GridPosition pos) const;
  bool IsOnLoop(GridPosition start) const;
  Cells FedCells(const Cells& loops) const;

  const LevelLayout& layout_;
  Cells spawnPoints_;
  /// The cells with a wall under them.
  Cells floored_;
  std::map<GridPosition, Cells> exits_;
};

}  // namespace Zorvik::Match3Core

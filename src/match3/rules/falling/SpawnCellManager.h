#pragma once

#include <vector>

#include "match3/board/GridPosition.h"
#include "match3/board/LevelObject.h"

namespace Zorvik::Match3Core {

class MiddleCell;

/// The grids where new pieces enter the board, and the choice of each new piece.
class SpawnCellManager final : public LevelObject {
public:
  void AddPoint(GridPosition pos);
  bool IsSpawnPoint(GridPosition pos) const;
  /// The first spawn point in the column of `pos`, or `GridPosition::none`.
  GridPosition ColumnHaveSpawnPoint(GridPosition pos) const;

  /// The next piece of that point's script, or else a random one: out of the pool and drawn, but on no layer yet.
  MiddleCell& Spawn(GridPosition pos);

private:
  std::vector<GridPosition> spawnPoints_;
};

}  // namespace Zorvik::Match3Core

#pragma once

#include <utility>
#include <vector>

#include "match3/board/Board.h"
#include "match3/board/file/CellCode.h"
#include "match3/board/file/LevelData.h"

namespace Zorvik::Match3Core {

/// Turns a level's matrices into the cells of its board. They stay off screen, without skins.
class CellPlacer {
public:
  /// Writes into the level's "middle" matrix where large obstacles lie.
  CellPlacer(Board& board, LevelData& level);

  void PlaceAll();

private:
  bool IsPlayable(const Grid& grid) const;
  void PlaceMiddleCell(Grid& grid);
  void PlaceLargeObstacle(Grid& grid, const CellCode& code);
  void PlaceObstacleLayers(Grid& grid) const;
  void StackChildren(const Grid& grid) const;

  /// The pieces whose colour was left to chance, with their places.
  using RandomCells = std::vector<std::pair<GridPosition, Ref<MiddleCell>>>;
  /// Recolours the random pieces until no match stands on the board, or it gives up.
  void AvoidMatches(const RandomCells& randomCells) const;

  Board& board_;
  const LevelMatrix& map_;
  LevelLayers& layers_;
};

}  // namespace Zorvik::Match3Core

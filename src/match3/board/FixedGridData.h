#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "match3/board/GridPosition.h"
#include "match3/cells/CellHold.h"
#include "match3/cells/CellType.h"

namespace Zorvik::Match3Core {

class BottomObstacleCell;
struct EliminateReason;

/// The layer of a grid that never moves: jelly, a bear's marker, foot cloth.
struct FixedGridData {
  explicit FixedGridData(const Ref<Node>& parent);

  /// Only jelly is hit.
  void BeTriggered(EliminateReason reason, GridPosition selfPos) const;
  Ref<BottomObstacleCell> GetCell(CellType type) const;

  Ref<Node> transform;
  std::vector<CellHold<BottomObstacleCell>> bottomCells;
};

}  // namespace Zorvik::Match3Core

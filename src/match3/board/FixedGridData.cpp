/*
 * Keeps the unmoving cells of a grid under a node of their own, passes hits to the jelly among
 * them and finds cells by type.
 */
#include "match3/board/FixedGridData.h"

#include <ranges>

#include "match3/cells/Cell.h"

namespace Zorvik::Match3Core {

FixedGridData::FixedGridData(const Ref<Node>& parent) : transform(Node::Create("FixedGrid", parent)) {}

void FixedGridData::BeTriggered(EliminateReason reason, GridPosition selfPos) const {
  // A copy, because jelly that dies takes itself off the list.
  const auto cells = bottomCells;
  // From the back, so the jelly added last is hit first.
  for (const auto& cell : cells | std::views::reverse) {
    if (cell->Type() == CellType::jelly) cell->BeTriggered(reason, selfPos);
  }
}

// The first match from the front of the list; empty if there is none.
Ref<BottomObstacleCell> FixedGridData::GetCell(CellType type) const {
  for (const auto& cell : bottomCells) {
    if (cell->Type() == type) return cell;
  }
  return {};
}

}  // namespace Zorvik::Match3Core

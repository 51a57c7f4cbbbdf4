/*
 * Bursts all the mushrooms together at a turn's end, provided that none of them is still unripe.
 */
#include "match3/cells/large/MushroomCtrl.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "match3/board/Grid.h"
#include "match3/cells/CellActions.h"

namespace Zorvik::Match3Core {
namespace {

constexpr int kUnripeHp = 2;

bool IsUnripe(GridPosition pos) {
  // A cell without a mushroom is not unripe, so one that has gone does not hold back the rest.
  const MiddleCell* mushroom = CellActions::MiddleCellAt(pos);
  return mushroom && mushroom->Type() == CellType::mushroom && mushroom->info.HP >= kUnripeHp;
}

}  // namespace

void MushroomCtrl::TurnEndDo() {
  Log::Info("mushroom TurnEndDo");
  if (gplist.empty() || std::ranges::any_of(gplist, IsUnripe)) return;
  // The list is emptied before the first burst, so later turns stop at the empty test.
  for (const GridPosition pos : std::exchange(gplist, {})) {
    CellActions::GridAt(pos).BeTriggered({.reasonType = EliminateReasonType::mushroom}, true);
  }
}

}  // namespace Zorvik::Match3Core

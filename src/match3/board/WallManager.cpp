/*
 * Adds the board's bounds to the wall test, so that a walled level refuses steps off the board.
 */
#include "match3/board/WallManager.h"

#include "match3/board/Board.h"
#include "match3/board/Managers.h"

namespace Zorvik::Match3Core {

bool WallManager::CanMove(GridPosition self, GridPosition to) const {
  if (walls_.Empty()) return true;
  if (!Managers::board->IsVaildPos(self) || !Managers::board->IsVaildPos(to)) return false;
  return walls_.LetPass(self, to);
}

}  // namespace Zorvik::Match3Core

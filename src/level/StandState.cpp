/*
 * The board counts as standing once a fall manager exists and isn't busy.
 */
#include "level/EliminateManager.h"
#include "match3/board/Managers.h"
#include "match3/rules/falling/FallDownManager.h"

namespace Zorvik {

bool EliminateManager::CheckStandState() const {
  return Managers::fallManager && !Managers::fallManager->IsBoardBusy();
}

}  // namespace Zorvik

/*
 * Moves the contents of a road one tile toward its head at a turn's end, the head's content going
 * round to the tail. TurnEndDo checks the road, blocks input, locks the grids and starts Move;
 * after the travel time Arrived sets TurnEndDoComplete and calls the manager's completion check.
 * gplist must be in road order, head first.
 */
#include "match3/cells/large/ConveyorCtrl.h"

#include <algorithm>

#include "core/audio/AudioType.h"
#include "engine/base/Log.h"
#include "match3/board/Board.h"
#include "match3/board/Managers.h"
#include "match3/board/MatchGlobalConfig.h"
#include "match3/board/MoveGridData.h"
#include "match3/cells/CellActions.h"
#include "match3/cells/large/SpecialCtrlManager.h"
#include "match3/props/input/CellInputManager.h"
#include "match3/rules/matching/MatchManager.h"
#include "match3/rules/turn/StepManager.h"

namespace Zorvik::Match3Core {
namespace {

constexpr float kSettleSeconds = 0.1f;

}  // namespace

using namespace CellActions;

ConveyorCtrl::ConveyorCtrl() : BaseLargeCellCtrl(CellType::road) {}

// Only the four side neighbours count; a diagonal or the same position does not.
bool ConveyorCtrl::IsNear(GridPosition gp1, GridPosition gp2) {
  return gp1 == gp2 + GridPosition::up || gp1 == gp2 + GridPosition::down || gp1 == gp2 + GridPosition::right ||
         gp1 == gp2 + GridPosition::left;
}

// One immovable layer stops the whole road. Grids without a layer are skipped, and a road with no
// layer at all also gives false, having nothing to move.
bool ConveyorCtrl::CheckStaticItem() const {
  bool hasItem = false;
  for (const GridPosition pos : gplist) {
    const Grid& grid = GridAt(pos);
    if (!grid.moveGrid) continue;
    if (!grid.IsMoveable()) {
      const Ref<MiddleCell> middle = grid.GetMiddleCell();
      Log::Info("{}无法移动{}", pos, middle ? middle->Type() : CellType::none);
      return false;
    }
    hasItem = true;
  }
  return hasItem;
}

void ConveyorCtrl::TurnEndDo() {
  if (!CheckStaticItem()) {
    TurnEndDoComplete = true;
    return;
  }
  // A road of one tile has nowhere to take its cell.
  if (gplist.size() < 2 || Managers::stepManager->LeftSteps() <= 0) return;
  PlayAudio(AudioType::sound_match_road);
  Managers::cellInputManager->SetAllowOperation(false);
  TurnEndDoComplete = false;
  for (const GridPosition pos : gplist) GridAt(pos).SetLockType(LockReasonType::road_moving);
  Move();
  After(*this, Tuning().ConveryMoveTime + kSettleSeconds, [this] { Arrived(); });
}

// On a road A, B, C the head's layer is set aside, B's goes to A and C's to B, then A's goes to C.
// Without headLayer the first pass would overwrite it.
void ConveyorCtrl::Move() {
  const GridPosition head = gplist.front(), tail = gplist.back();
  Ref<MoveGridData> headLayer = GridAt(head).moveGrid;
  for (std::size_t i = 0; i + 1 < gplist.size(); ++i) {
    Grid& next = GridAt(gplist[i + 1]);
    if (next.moveGrid) next.moveGrid->MoveTo(gplist[i], {});
    GridAt(gplist[i]).moveGrid = std::exchange(next.moveGrid, nullptr);
  }
  if (headLayer) {
    // An open road: the head's content comes in from one step beyond the tail.
    if (!IsNear(head, tail) && gplist.size() > 1) {
      const Vec3 tailPlace = GridAt(tail).transform->Position();
      const Vec3 beforeTail = GridAt(gplist[gplist.size() - 2]).transform->Position();
      // Mirrors the tile before the tail across the tail: with those at x = 2 and x = 3, the layer
      // starts from 2 * 3 - 2 = 4.
      headLayer->transform->SetPosition(2.0f * tailPlace - beforeTail);
    }
    headLayer->MoveTo(tail, {});
  }
  GridAt(tail).moveGrid = headLayer;
}

void ConveyorCtrl::Arrived() {
  TurnEndDoComplete = true;
  Managers::specialCtrlManager->CheckConveyorComplete();
}

}  // namespace Zorvik::Match3Core

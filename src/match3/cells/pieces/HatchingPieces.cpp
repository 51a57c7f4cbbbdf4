/*
 * Replaces a removed egg or luck piece with a cell drawn at random. Both pop like other pieces,
 * and when they die HatchingPiece::Die clears the grid, locks it and calls CreateRandomCell. That
 * asks randomCellManager for a draw, which depends on the moves left, and hands the result to the
 * Place helper for its type. Where nothing can be placed, the lock has to be lifted by hand.
 */
#include "match3/cells/pieces/HatchingPieces.h"

#include "core/audio/AudioType.h"
#include "engine/base/Log.h"
#include "match3/board/Grid.h"
#include "match3/board/Managers.h"
#include "match3/cells/CellActions.h"
#include "match3/cells/CellFactory.h"
#include "match3/cells/CellObjectPool.h"
#include "match3/cells/pieces/Cell_timer_bomb.h"
#include "match3/rules/falling/RandomCellManager.h"
#include "match3/rules/matching/MatchManager.h"
#include "match3/rules/turn/StepManager.h"

namespace Zorvik::Match3Core {
namespace {

using namespace CellActions;

const RegisterCell<Cell_egg> kEggRegistration(CellType::egg);
const RegisterCell<Cell_luck> kLuckRegistration(CellType::luck);

int MovesLeft() {
  return Managers::stepManager->LeftSteps();
}

// Makes sure that the grid has a moving layer, fills it and tells it its position. The reference
// is to the cell now in that layer, and is good only while the cell stays there.
MiddleCell& Place(GridPosition pos, CellType type, ColorType color, int hp = 1) {
  MoveGridData& layer = EnsureMoveGrid(pos);
  layer.SetMiddleCell(type, color, hp, true);
  layer.SetGridPos(pos);
  return *layer.middleCell;
}

void PlaceStone(GridPosition pos, CellType type, ColorType color, int hp) {
  MiddleCell& stone = Place(pos, type, color, hp);
  stone.info.HP = hp;
  // A plain stone draws its stage when it is put on the board.
  if (type == CellType::stone) stone.SetInBoard(EnsureMoveGrid(pos).transform);
}

void PlaceTimerBomb(GridPosition pos, ColorType color, int count) {
  // The cast throws if the layer holds any other kind of cell, so the type passed to Place must
  // match it.
  auto& bomb = dynamic_cast<Cell_timer_bomb&>(Place(pos, CellType::timer_bomb, color));
  // The end of this very turn takes one off.
  bomb.SetCountDown(count + 1);
  bomb.SetCoundDownSprite(count);
}

void PlaceLabelledPiece(GridPosition pos, ColorType color) {
  MiddleCell& piece = Place(pos, CellType::normal, color);
  piece.collectCell = CellObjectPool::Instance().Spawn<CollectCell>(CellType::add_step5, true);
  // The label hangs from the piece's own skin, so the piece must have its skin before this line.
  piece.collectCell->SetInBoard(piece.skin->transform);
  piece.collectCell->InitSkin(CellType::add_step5, ColorType::none, 1);
}

void PlaceTool(GridPosition pos, CellType type) {
  MatchManager::CreatePropCell(GridAt(pos), type, false);
  GridAt(pos).SetGridPos(pos);
}

}  // namespace

void HatchingPiece::Die(GridPosition selfPos) {
  // If the piece did not leave the board, nothing hatches, and a cell that is still there is not
  // overwritten.
  if (!LeaveBoard(selfPos)) return;
  // The lock goes on between the old cell and the new one, so the grid is not left open while it
  // is empty.
  LockForNewCell(selfPos);
  CreateRandomCell(selfPos);
}

void Cell_egg::Remove(EliminateReasonType type, GridPosition selfPos) {
  Pop(type, selfPos, Layer::Effect);
  PlayAudio(AudioType::sound_clear_egg);
}

void Cell_egg::CreateRandomCell(GridPosition selfPos) {
  // The third value changes meaning with the type: HP for a stone, the count for a timer bomb. The
  // other branches do not use it.
  const auto [type, newColor, number] = Managers::randomCellManager->GetEggRandomCellType(MovesLeft());
  if (type == CellType::normal || type == CellType::luck) {
    Place(selfPos, type, newColor);
  } else if (type == CellType::stone || type == CellType::hard_move_stone) {
    PlaceStone(selfPos, type, newColor, number);
  } else if (type == CellType::timer_bomb) {
    PlaceTimerBomb(selfPos, newColor, number);
  } else if (type == CellType::add_step5) {
    PlaceLabelledPiece(selfPos, newColor);
  } else if (IsTool(type)) {
    PlaceTool(selfPos, type);
  } else {
    Log::Info("未实现：{}", type);
    if (type != CellType::chocolate && type != CellType::move_stone) GridAt(selfPos).SetLockType(LockReasonType::none);
  }
}

void Cell_luck::Remove(EliminateReasonType type, GridPosition selfPos) {
  PlayAudio(AudioType::sound_clear_luck);
  Pop(type, selfPos, Layer::Effect);
}

void Cell_luck::CreateRandomCell(GridPosition selfPos) {
  const auto drawn = Managers::randomCellManager->GetLuckRandomCellType(MovesLeft());
  Log::Info("Error{}", drawn.type);
  if (drawn.type == CellType::normal) {
    // A plain piece gets its colour from a second draw; a labelled piece keeps the colour that
    // came with the first.
    Place(selfPos, drawn.type, Managers::randomCellManager->GetRandomColorType(MovesLeft()));
  } else if (drawn.type == CellType::add_step5) {
    PlaceLabelledPiece(selfPos, drawn.color);
  } else if (IsTool(drawn.type)) {
    PlaceTool(selfPos, drawn.type);
  } else {
    Log::Info("{}无此类型！", drawn.type);
    // Nothing was placed, so the lock taken in Die is released, or the empty grid would stay shut.
    GridAt(selfPos).SetLockType(LockReasonType::none);
  }
}

}  // namespace Zorvik::Match3Core

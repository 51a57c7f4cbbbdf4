/*
 * Takes one swap from its request to its outcome. Start either refuses it or locks both grids and
 * picks a path by what they hold; the callbacks at the end of the slide then decide between a
 * match, a fired piece and a return. Where the model is exchanged, that happens as the slide
 * begins, so on arrival the dragged piece is found on `second_`. The `swapping` locks tie the
 * steps together: a grid that has lost its lock meanwhile has been taken over by something else.
 */
#include "match3/props/input/PieceSwap.h"

#include <utility>

#include "match3/board/Board.h"
#include "match3/board/Managers.h"
#include "match3/board/WallManager.h"
#include "match3/cells/CellActions.h"
#include "match3/rules/matching/MatchManager.h"
#include "match3/rules/turn/StepManager.h"
#include "progress/recorders/RecorderManager.h"

namespace Zorvik::Match3Core {
namespace {

// A move is paid for when its pieces arrive, and by then another swap may have taken the last one.
bool HasMoveLeft() {
  return Managers::stepManager->LeftSteps() > 0;
}

void RecordCorrectSwap() {
  RecorderManager::Instance().Record(RecorderType::Correct_swap, 1, false);
}

/// Any other lock belongs to a blast that has come in between.
void Release(Grid& grid) {
  if (grid.GetLockType() == LockReasonType::swapping) grid.SetLockType(LockReasonType::none);
}

}  // namespace

PieceSwap::PieceSwap(GridPosition first, GridPosition second)
    : first_(Managers::board->GetGrid(first)),
      second_(Managers::board->GetGrid(second)),
      firstHasFootCloth_(CellActions::HasCarpet(first)),
      secondHasFootCloth_(CellActions::HasCarpet(second)) {}

void PieceSwap::Start() const {
  // A refusal here is silent: nothing moves and no lock is taken.
  if (!HasMoveLeft() || first_->IsBusy() || second_->IsBusy()) return;
  if (!first_->moveGrid || !first_->IsSwapable()) return;
  // A wall stops a piece even when nothing stands beyond it.
  const bool isWalled = !Managers::wallManager->CanMove(first_->gridPosition, second_->gridPosition);
  // An empty second grid passes the second test, because only a piece that is there can refuse to
  // be swapped. No lock is held yet, so the animation has nothing to free.
  if (isWalled || (second_->moveGrid && !second_->IsSwapable())) {
    return first_->PlayIncorrectSwapAnim(first_->gridPosition, second_->gridPosition);
  }

  // Both locks go on before a path is chosen, since the callbacks of these paths read a missing
  // lock as an interrupted swap.
  first_->SetLockType(LockReasonType::swapping);
  second_->SetLockType(LockReasonType::swapping);
  if (!second_->moveGrid) {
    first_->HasProp() ? PropWithNull() : NotPropWithNull();
  } else if (first_->HasProp() && second_->HasProp()) {
    PropWithProp();
  } else if (first_->HasProp() || second_->HasProp()) {
    PropWithNotProp();
  } else {
    NotPropWithNotProp();
  }
}

// No lock is taken, no rule is checked and no move is used. Without a callback, nobody asks
// whether the pieces arrived intact.
void PieceSwap::SwapInExchangeCellsMode() const {
  if (first_->moveGrid && second_->moveGrid) Exchange();
}

void PieceSwap::Exchange(std::function<void(bool isIntact)> onArrival) const {
  first_->SwapTo(second_->gridPosition, {});
  // Only this slide reports the arrival of both pieces. The callback holds a copy of the swap,
  // which may be gone by then.
  second_->SwapBy(first_->gridPosition, [*this, onArrival = std::move(onArrival)] {
    // This has to be read before Unlock, which clears the very locks that IsIntact looks at.
    const bool isIntact = IsIntact() && first_->GetMiddleCell() && second_->GetMiddleCell();
    Unlock();
    if (onArrival) onArrival(isIntact);
  });
  // The slides start first, while each grid still holds its own piece.
  Managers::board->ExchangeMoveGridData(first_->gridPosition, second_->gridPosition);
}

// The second exchange in the model undoes the first, so both pieces belong to their old grids
// again before they have slid back.
void PieceSwap::GoBack() const {
  first_->SwapToBack(second_->gridPosition, {});
  second_->SwapByBack(first_->gridPosition, [*this] {
    Unlock();
    MatchManager::FindMatchOnFallDownComplete();
  });
  Managers::board->ExchangeMoveGridData(first_->gridPosition, second_->gridPosition);
}

// The model is left alone, so the piece belongs to `first_` on the way out and back, and both
// slides are asked of that grid.
void PieceSwap::Bounce() const {
  first_->SwapTo(second_->gridPosition, [*this] {
    if (!IsIntact()) return Unlock();
    first_->SwapByBack(first_->gridPosition, [*this] { Unlock(); });
  });
}

bool PieceSwap::TryMatch() const {
  if (!HasMoveLeft() || (!first_->HasMatchedCell() && !second_->HasMatchedCell())) return false;
  const auto matches = MatchManager::FindMatchOnSwap(first_->gridPosition, second_->gridPosition);
  // Nothing has been recorded or paid up to here, so a false result leaves the caller free to send
  // the pieces back.
  if (matches.empty()) return false;

  RecordCorrectSwap();
  first_->CollectAtExit();
  second_->CollectAtExit();
  Managers::stepManager->UseStep(true);
  MatchManager::ApplyMatch(matches);
  return true;
}

void PieceSwap::NotPropWithNotProp() const {
  Exchange([*this](bool isIntact) {
    // TryMatch runs even after an interrupted swap, as the piece that is left may still match.
    // Going back needs both.
    if (!TryMatch() && isIntact) GoBack();
  });
}

void PieceSwap::PropWithNotProp() const {
  RecordCorrectSwap();
  const bool isPropDragged = first_->HasProp();
  Exchange([*this, isPropDragged](bool isIntact) {
    if (!isIntact) return;
    // The pieces have changed grids by now: a special piece dragged from `first_` stands on
    // `second_`.
    Grid& prop = isPropDragged ? *second_ : *first_;
    Grid& plain = isPropDragged ? *first_ : *second_;
    const bool isSame = prop.GetMiddleCellType() == CellType::tool_same;
    // A `tool_same` needs a colour to aim at. Without one, or without a move, the pieces simply
    // change places again.
    if (!HasMoveLeft() || (isSame && plain.GetColorType() == ColorType::none)) return Exchange();

    // The plain piece may complete a match of its own. It is applied directly and not through
    // TryMatch, which would record the swap again and use a second move.
    if (!isSame && plain.HasMatchedCell()) {
      MatchManager::ApplyMatch(MatchManager::FindMatchOnSwap(first_->gridPosition, second_->gridPosition));
    }
    plain.CollectAtExit();
    if (!isSame || isPropDragged) SpreadFootCloth();
    prop.BeTriggered({.reasonType = EliminateReasonType::swap_or_double_click,
                      .haveFootCloth = HaveFootCloth(),
                      .color = plain.GetColorType(),
                      .cellType = plain.GetMiddleCellType()},
                     true);
    Managers::stepManager->UseStep(true);
  });
}

void PieceSwap::NotPropWithNull() const {
  if (!first_->HasMatchedCell()) return Bounce();

  first_->SwapTo(second_->gridPosition, [*this] {
    // Read before `second_` is released, since IsIntact needs both locks.
    const bool isIntact = IsIntact() && second_->moveGrid;
    Release(*second_);
    // After a match or an interruption `first_` is freed here. On the way back it stays locked
    // until the piece has returned.
    if (TryMatch() || !isIntact) return Release(*first_);
    second_->SwapByBack(first_->gridPosition, [*this] { Unlock(); });
    Managers::board->ExchangeMoveGridData(first_->gridPosition, second_->gridPosition);
  });
  Managers::board->ExchangeMoveGridData(first_->gridPosition, second_->gridPosition);
}

void PieceSwap::PropWithNull() const {
  // An empty grid offers no colour, so this piece only slides out and back.
  if (first_->GetMiddleCellType() == CellType::tool_same) return Bounce();

  RecordCorrectSwap();
  first_->SwapTo(second_->gridPosition, [*this] {
    const bool isIntact = IsIntact();
    Unlock();
    if (!isIntact) return;
    second_->BeTriggered({.reasonType = EliminateReasonType::swap_or_double_click, .haveFootCloth = firstHasFootCloth_},
                         true);
  });
  Managers::board->ExchangeMoveGridData(first_->gridPosition, second_->gridPosition);
}

bool PieceSwap::IsIntact() const {
  return first_->GetLockType() == LockReasonType::swapping && second_->GetLockType() == LockReasonType::swapping;
}

void PieceSwap::Unlock() const {
  Release(*first_);
  Release(*second_);
}

void PieceSwap::SpreadFootCloth() const {
  if (firstHasFootCloth_) CellActions::LayFootCloth(second_->gridPosition);
}

}  // namespace Zorvik::Match3Core

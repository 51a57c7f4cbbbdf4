// Two special pieces swapped into each other. One survives on the second grid, and its hit names the other.
#include <optional>

#include "match3/board/Board.h"
#include "match3/board/Managers.h"
#include "match3/board/MatchGlobalConfig.h"
#include "match3/cells/CellObjectPool.h"
#include "match3/props/input/PieceSwap.h"
#include "match3/rules/turn/StepManager.h"
#include "progress/recorders/RecorderManager.h"

namespace Zorvik::Match3Core {
namespace {

/// The higher one survives: same-colour over butterfly over bomb over line.
CellType Rank(CellType type) {
  return IsLineTool(type) ? CellType::tool_row : type;
}

std::optional<RecorderType> PairRecorder(CellType survivor, CellType partner) {
  if (survivor == CellType::tool_bomb && IsLineTool(partner)) return RecorderType::Match_fireworks_with_bombs;
  if (survivor != CellType::tool_butterfly) return std::nullopt;
  if (IsLineTool(partner)) return RecorderType::Match_fireworks_with_rockets;
  if (partner == CellType::tool_bomb) return RecorderType::Match_rockets_with_bombs;
  return std::nullopt;
}

}  // namespace

void PieceSwap::PropWithProp() const {
  Managers::stepManager->UseStep(true);
  RecorderManager::Instance().Record(RecorderType::Correct_swap, 1, false);

  const bool firstSurvives = Rank(first_->GetMiddleCellType()) > Rank(second_->GetMiddleCellType());
  const CellType survivor = (firstSurvives ? first_ : second_)->GetMiddleCellType();
  const CellType partner = (firstSurvives ? second_ : first_)->GetMiddleCellType();
  if (const auto recorder = PairRecorder(survivor, partner)) RecorderManager::Instance().Record(*recorder, 1, false);

  // These two pairs draw their own meeting, between the two grids.
  const bool isAtOnce = survivor == partner && (survivor == CellType::tool_bomb || survivor == CellType::tool_same);
  const EliminateReason hit{
      .reasonType = EliminateReasonType::prop_with_prop_swap,
      .haveFootCloth = HaveFootCloth(),
      .cellType = IsLineTool(survivor) ? survivor : partner,
      .secondaryPosition = isAtOnce || survivor == CellType::tool_bomb ? first_->gridPosition : GridPosition::none};
  if (isAtOnce) return Combine(hit, firstSurvives);
  first_->SwapTo(second_->gridPosition, [*this, hit, firstSurvives] { Combine(hit, firstSurvives); });
}

void PieceSwap::Combine(const EliminateReason& hit, bool firstSurvives) const {
  const bool isIntact = IsIntact() && first_->HasProp() && second_->HasProp();
  Unlock();
  if (!isIntact) {
    // A booster has fired one of them. The other stays, and the one that slid still belongs to the first grid.
    if (first_->moveGrid) first_->moveGrid->SetTransformParent(first_->transform);
    first_->SetGridPos(first_->gridPosition);
    return;
  }

  SpreadFootCloth();
  if (firstSurvives) Managers::board->ExchangeMoveGridData(first_->gridPosition, second_->gridPosition);
  first_->DespawnMoveGridAndCell();

  if (second_->GetMiddleCellType() == CellType::tool_butterfly && hit.cellType != CellType::tool_butterfly) {
    // Nothing falls into the gap until the butterfly has taken its load away.
    const float seconds = Tuning().ButterflyTriggerCellsDelay + BaseCell::GetDieTime(LockReasonType::prop_range);
    first_->SetLockTypeNone(LockReasonType::prop_range, seconds);
  }
  second_->BeTriggered(hit, true);
}

}  // namespace Zorvik::Match3Core

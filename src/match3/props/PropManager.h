#pragma once

#include <functional>

#include "match3/board/GridPosition.h"
#include "match3/board/LevelObject.h"
#include "match3/board/LockReasonType.h"
#include "match3/cells/EliminateReason.h"
#include "match3/props/same/SameColorProps.h"

namespace Zorvik::Match3Core {

class PropManager final : public LevelObject {
public:
  bool HasSelectedByButterfly() const;
  void Tool_RowTrigger(EliminateReason reason, GridPosition selfPos, std::function<void()> dieAction);
  void Tool_ColTrigger(EliminateReason reason, GridPosition selfPos, std::function<void()> dieAction);
  void BombBeTrigger(EliminateReason reason, GridPosition selfPos, std::function<void()> dieAction);
  void ButterflyTrigger(EliminateReason reason, GridPosition selfPos, std::function<void()> dieAction);
  void SameTrigger(EliminateReason reason, GridPosition selfPos, std::function<void()> dieAction) {
    same_.SameTrigger(reason, selfPos, std::move(dieAction));
  }
  void LockRangeGrids(std::vector<GridPosition>& range, LockReasonType type);
  void TriggerRangeGrids(const std::vector<GridPosition>& range, const EliminateReason& reason);
  void TriggerRangeGrids2(const std::vector<GridPosition>& range, const EliminateReason& reason, GridPosition centre);
  void TriggerBottomCell(GridPosition pos);
  void TrySpreadFootclothRange(bool haveFootCloth, const std::vector<GridPosition>& range);
  void TriggerAroundCells(GridPosition selfPos, EliminateReason reason, EliminateReasonType dieCellReason);
  bool HasSelectedByButterfly(GridPosition pos) const;

private:
  SameColorProps same_;
};

}  // namespace Zorvik::Match3Core

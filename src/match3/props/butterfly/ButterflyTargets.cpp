/*
 * Chooses the grid a butterfly flies to. It draws an open goal, lists the grids where a hit would
 * serve it, and narrows them to grids that will stay put and, for graded obstacles, to the
 * weakest. A goal without such grids is struck from the goal manager's own list and the next is
 * tried; when none is left, a chain of fallbacks ends at the butterfly's own grid. Apart from that
 * list nothing is changed, and the caller must reserve the result.
 */
#include "match3/props/butterfly/ButterflyTargets.h"

#include <algorithm>
#include <optional>

#include "core/util/Collections.h"
#include "engine/base/Log.h"
#include "match3/board/Board.h"
#include "match3/board/Managers.h"
#include "match3/cells/CellActions.h"
#include "match3/cells/large/PortalCtrl.h"
#include "match3/cells/large/SpecialCtrlManager.h"
#include "match3/rules/goals/GoalManager.h"

namespace Zorvik::Match3Core::ButterflyTargets {
namespace {

using CellActions::GridAt;
using Positions = std::vector<GridPosition>;

// Goals tried in one call before the fallback takes over.
constexpr int kMaxAttempts = 9;
constexpr int kFavouritePercent = 60;

/// The kinds of which the weakest are hit first.
constexpr CellType kHpGradedKinds[] = {CellType::stone,
                                       CellType::stone_rand,
                                       CellType::stone_oil,
                                       CellType::firefly,
                                       CellType::hard_stone,
                                       CellType::mushroom,
                                       CellType::chocolate,
                                       CellType::move_stone,
                                       CellType::hard_move_stone,
                                       CellType::move_static_stone,
                                       CellType::move_static_stone_rand};

// Rolled for both choices that have a favourite: the goal nearest its end and the weakest cells.
bool TakesFavourite() {
  return Random::Range(0, 100) < kFavouritePercent;
}

// Walks the whole board on each call and returns positions, not grids, so callers look the grid up
// again when they need it.
Positions GridsWhere(const auto& accepts) {
  Positions found;
  for (const Ref<Grid>& grid : Managers::board->AllGrids()) {
    if (accepts(*grid)) found.push_back(grid->gridPosition);
  }
  return found;
}

bool IsFree(const Grid& grid) {
  return !grid.IsBusy() && !grid.HasSelectedByButterfly();
}

// Decides whether a hit on this grid serves the goal. The cases inside the switch return early and
// so skip the checks on colour and on the butterfly's own grid, which apply to ordinary cells.
bool CanBeSelectedByButterfly(const Grid& grid, GridPosition self, GoalCell goal) {
  if (!IsFree(grid)) return false;
  switch (goal.type) {
    // For collections the grid is one that stands in the way, not one that holds the collection
    // piece, so any piece that may be selected will do.
    case CellType::collection1:
    case CellType::collection2: return grid.moveGrid && grid.CanSelectByButterfly();
    case CellType::chocolate: return grid.GetCell(CellType::chocolate) != nullptr;
    case CellType::jelly:
    case CellType::jelly_bear: return grid.fixedGrid.GetCell(CellType::jelly) != nullptr;
    // Reversed against the other kinds: a grid qualifies while it has no foot cloth yet, because
    // the landing can lay one.
    case CellType::footcloth: return !grid.fixedGrid.GetCell(CellType::footcloth);
    default: break;
  }
  const Ref<BaseCell> cell = grid.GetCell(goal.type);
  if (!cell || !grid.moveGrid || !grid.CanSelectByButterfly() || grid.gridPosition == self) return false;
  // A bottle with 2 HP or more is refused. The goal's colour is not compared for bottles.
  if (goal.type == CellType::bottle) return cell->info.HP < 2;
  // A goal without a colour accepts every colour.
  return goal.color == ColorType::none || grid.GetColorType() == goal.color;
}

Positions Selectable(GridPosition self, GoalCell goal) {
  return GridsWhere([=](const Grid& grid) { return CanBeSelectedByButterfly(grid, self, goal); });
}

// Stands in for a colour goal when no normal piece can be selected. The colour must be equal; none
// is no wildcard here, unlike above.
Positions FactoriesOf(ColorType color, GridPosition self) {
  return GridsWhere([=](const Grid& grid) {
    return IsFree(grid) && grid.GetCell(CellType::factory) && grid.gridPosition != self && grid.GetColorType() == color;
  });
}

/// From `top` down to the first hole.
Positions ColumnFrom(GridPosition top) {
  Positions column;
  for (GridPosition pos = top; Managers::board->IsVaildPos(pos); pos = pos + GridPosition::down) column.push_back(pos);
  return column;
}

/// What stands between the collection pieces and the bottom, also through one portal. A grid that is in the way of
/// several is listed for each.
Positions WaysOfCollections() {
  // Repeats are kept on purpose of the draw: a grid in the way of two collection pieces is listed
  // twice and so is twice as likely to be picked at random. The column behind a portal is added
  // whole, but portals inside it are not followed.
  const PortalCtrl& portals = Managers::specialCtrlManager->portalCtrl();
  Positions ways;
  for (const GridPosition start : GridsWhere([](const Grid& grid) { return grid.HasCollection(); })) {
    for (const GridPosition pos : ColumnFrom(start)) {
      if (portals.IsFromPoint(pos)) std::ranges::copy(ColumnFrom(portals.GetToPoint(pos)), std::back_inserter(ways));
      ways.push_back(pos);
    }
  }
  // Done last, since one collection piece can stand in the way of another and must not become a
  // target itself.
  std::erase_if(ways, [](GridPosition pos) { return GridAt(pos).HasCollection(); });
  return ways;
}

Positions OverBears() {
  Positions covered;
  for (const auto& ctrl : Managers::specialCtrlManager->DynamicCtrlList()) {
    if (ctrl->cellType == CellType::jelly_bear) std::ranges::copy(ctrl->gplist, std::back_inserter(covered));
  }
  return covered;
}

// Collections and bears start from where they lie on the board, other goals from a scan for their
// cell. An empty result tells the caller to try another goal.
Positions CandidatesFor(GoalCell goal, GridPosition self) {
  if (goal.type == CellType::none) return {};
  if (IsCollection(goal.type) || goal.type == CellType::jelly_bear) {
    Positions found = IsCollection(goal.type) ? WaysOfCollections() : OverBears();
    std::erase_if(found, [=](GridPosition pos) {
      // Validity is tested first, so GridAt is reached only with positions on the board.
      return !Managers::board->IsVaildPos(pos) || !CanBeSelectedByButterfly(GridAt(pos), self, goal);
    });
    return found;
  }
  const Positions found = Selectable(self, goal);
  return found.empty() && goal.type == CellType::normal ? FactoriesOf(goal.color, self) : found;
}

/// At or above a grid of its column that is busy or empty.
bool WillMove(GridPosition pos) {
  // Checks row 0 through the grid's own row, that one included. For a grid in row 3, a busy grid
  // in row 1 of the same column is enough; one in row 4 does not count. Missing grids are skipped.
  for (int row = 0; row <= pos.row; ++row) {
    const Ref<Grid> grid = Managers::board->GetGrid(row, pos.column);
    if (grid && (grid->IsBusy() || !grid->moveGrid)) return true;
  }
  return false;
}

// Works on its own copy, because the caller falls back to the full list when nothing is left.
Positions FilterEliminatingCell(Positions candidates) {
  std::erase_if(candidates, &WillMove);
  return candidates;
}

/// The candidates were chosen for holding a cell of that kind; one that does not is never among the weakest.
GridPosition DrawByHp(const Positions& candidates, CellType type) {
  const auto hpAt = [type](GridPosition pos) {
    const auto cell = GridAt(pos).GetCell(type);
    return cell ? std::optional<int>(cell->info.HP) : std::nullopt;
  };
  std::optional<int> lowest;
  for (const GridPosition pos : candidates) {
    if (const auto hp = hpAt(pos); hp && (!lowest || *hp < *lowest)) lowest = hp;
  }
  if (!lowest) {
    Log::Error("GetMinHpPos error! 小火箭目标筛选出错，targetType：{0}", type);
    return GetRandomItem(candidates);
  }
  // With HP 1, 1 and 3 the two 1s are the weakest: a favourable roll draws one of them, otherwise
  // the 3 is taken. If all are equal, the others are empty and the roll makes no difference.
  Positions weakest, others;
  for (const GridPosition pos : candidates) (hpAt(pos) == lowest ? weakest : others).push_back(pos);
  return GetRandomItem(TakesFavourite() || others.empty() ? weakest : others);
}

GridPosition GetFinalTargetPos(const Positions& candidates, CellType type) {
  // Jelly stays where it is, whatever falls over it.
  if (type == CellType::jelly || type == CellType::jelly_bear) return GetRandomItem(candidates);
  const Positions steady = FilterEliminatingCell(candidates);
  // When every candidate is about to move, a moving target is better than none, so the draw uses
  // them all.
  if (steady.empty()) return GetRandomItem(candidates);
  return std::ranges::count(kHpGradedKinds, type) > 0 ? DrawByHp(steady, type) : GetRandomItem(steady);
}

// Takes a copy, so the erase below leaves the manager's list alone. The list must not be empty,
// since the minimum of an empty range is undefined; the calling loop checks this.
GoalType GetGoalType(std::vector<GoalType> goals) {
  const auto left = [](GoalType goal) { return Managers::goalManager->Counts().ValueOr(goal); };
  const GoalType nearest = std::ranges::min(goals, {}, left);
  std::erase(goals, nearest);
  // With 5, 2 and 8 left, a roll under 60 takes the goal with 2; otherwise it is an even draw
  // between the 5 and the 8.
  return TakesFavourite() || goals.empty() ? nearest : GetRandomItem(goals);
}

// Each step runs only if the one before found nothing. Grids from the third step have no moveGrid,
// so they all count as moving, and the final draw falls back to the unfiltered list.
GridPosition GetRandomPos(GridPosition self) {
  const Positions pieces = Selectable(self, {.type = CellType::normal});
  Positions found = pieces;
  std::erase_if(found, [](GridPosition pos) { return !GridAt(pos).HasTopObstacle(); });
  if (found.empty()) found = pieces;
  if (found.empty()) found = GridsWhere([=](const Grid& grid) { return !grid.moveGrid && grid.gridPosition != self; });
  return found.empty() ? self : GetFinalTargetPos(found, CellType::normal);
}

}  // namespace

GridPosition GetTargetGridPosition(GridPosition selfPos) {
  // The goals' own list: a goal without candidates stays out of it until the next read puts it last, where it loses
  // the ties with the others.
  std::vector<GoalType>& goals = Managers::goalManager->AllColcetTypes();
  // Each pass either returns or removes one goal, so the loop ends after nine passes or with an
  // empty list.
  for (int attempt = 0; attempt < kMaxAttempts && !goals.empty(); ++attempt) {
    const GoalType goal = GetGoalType(goals);
    const GoalCell cell = GoalManager::GetCellType(goal);
    if (const Positions found = CandidatesFor(cell, selfPos); !found.empty())
      return GetFinalTargetPos(found, cell.type);
    std::erase(goals, goal);
  }
  // Goals can remain here only after nine failed attempts; a list that has run empty is normal and
  // is not logged.
  if (!goals.empty()) Log::Error("GetTargetGridPosition error!");
  return GetRandomPos(selfPos);
}

}  // namespace Zorvik::Match3Core::ButterflyTargets

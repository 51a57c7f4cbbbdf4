/*
 * Turns the goal table of a level into the one that is played, changing it in place, and passes it
 * on to the managers. The automatic goals are recounted first, because the stone modes depend on
 * which goals are left. Only then do the goal manager and the object pool receive the table, so
 * both see the same final counts.
 */
#include "match3/board/building/BoardGoals.h"

#include "match3/board/Board.h"
#include "match3/board/Managers.h"
#include "match3/cells/large/SpecialCtrlManager.h"
#include "match3/cells/obstacles/Cell_move_static_stone.h"
#include "match3/cells/obstacles/Cell_stone.h"
#include "match3/rules/goals/GoalManager.h"
#include "match3/rules/goals/GoalObjPool.h"
#include "progress/tasks/DailyTaskManager.h"

namespace Zorvik::Match3Core {
namespace {

/// What an automatic goal's count becomes; 0 drops it.
int Recount(const Board& board, GoalType goal, int given) {
  if (goal == GoalType::footcloth_auto || goal == GoalType::chocolate_auto) return given;
  if (goal == GoalType::jelly_bear_auto) {
    return Managers::specialCtrlManager->GetBigCellCountByType(CellType::jelly_bear);
  }
  const int found = board.GetCollectCountByCellType(GoalManager::GetCellType(goal).type);
  // For these goals the board decides only whether the goal stays: given 5 with 12 found stays 5,
  // but with none found it becomes 0 and is dropped.
  const bool keepsGiven = goal == GoalType::stonerand_auto || EnumName(goal).starts_with("collect_type");
  return keepsGiven && found > 0 ? given : found;
}

void RecountAutomaticGoals(const Board& board, GoalCounts& goals) {
  // The loop runs over a copy, since erasing from the table while walking it would invalidate the
  // iteration.
  for (const auto& [goal, given] : GoalCounts(goals)) {
    if (!EnumName(goal).ends_with("_auto")) continue;
    goals[goal] = Recount(board, goal, given);
    if (goals[goal] == 0) goals.erase(goal);
  }
  // This has to follow the loop: a bear goal that was counted as 0 is gone by now, and then the
  // jelly goal stays.
  if (goals.contains(GoalType::jelly_bear_auto)) goals.erase(GoalType::jelly_auto);
}

void SetStoneModes(const Board& board, const GoalCounts& goals) {
  using enum GoalType;
  const auto holdsGoal = [&](CellType stone, GoalType counted, GoalType automatic) {
    // A goal that is not automatic stays in the table even when the board has no such stone, so
    // the board is asked as well.
    return (goals.contains(counted) || goals.contains(automatic)) && board.GetCollectCountByCellType(stone) > 0;
  };
  Cell_stone::SetState(holdsGoal(CellType::stone, stone0, stone0_auto));
  Cell_move_static_stone::SetState(holdsGoal(CellType::move_static_stone, move_static_stone, move_static_stone_auto));
  if (!holdsGoal(CellType::move_static_stone_rand, move_static_stone_rand, move_static_stone_rand_auto)) return;
  for (const auto& grid : board.AllGrids()) {
    // This kind keeps its state in each cell, where the two above set it once for the whole type.
    if (const auto stone = grid->GetMiddleCell().As<Cell_move_static_stone_rand>()) stone->state = 1;
  }
}

}  // namespace

void CreateTarget(const Board& board, GoalCounts& goals) {
  RecountAutomaticGoals(board, goals);
  SetStoneModes(board, goals);
  Managers::goalManager->Init(goals);
  GoalObjPool::Instance().Init(goals);
  DailyTaskManager::Instance().InitCollectionPools();
}

}  // namespace Zorvik::Match3Core

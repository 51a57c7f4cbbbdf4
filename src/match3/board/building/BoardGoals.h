#pragma once

#include "match3/board/file/LevelData.h"

namespace Zorvik::Match3Core {

class Board;

/// Counts the automatic goals on the finished board, drops those that it cannot serve, tells the stones whether they
/// hold a goal, and hands the table to the goal manager.
void CreateTarget(const Board& board, GoalCounts& goals);

}  // namespace Zorvik::Match3Core

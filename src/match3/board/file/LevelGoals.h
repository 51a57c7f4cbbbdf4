#pragma once

#include "match3/board/file/LevelData.h"

namespace Zorvik::Match3Core {

/// Works out what a file leaves implicit: the counts of its automatic goals, the bears under its jelly, and which
/// goals stay. Throws an `Error` on a firefly without a number.
void CheckData(LevelData& level);

/// The goals with a count above 0: jelly and foot cloth first, and then the others until there are three.
GoalCounts FilterGoals(const GoalCounts& goals);

}  // namespace Zorvik::Match3Core

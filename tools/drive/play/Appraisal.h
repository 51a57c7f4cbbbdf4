#pragma once

#include <set>
#include <vector>

#include "match3/board/GridPosition.h"
#include "match3/cells/CellType.h"
#include "match3/cells/ColorType.h"
#include "match3/rules/goals/GoalType.h"

/// What hits on the running level's board are worth to a player. A plain piece that nobody needs is worth 1.
namespace Drive::Appraisal {

using Zorvik::CellType;
using Zorvik::ColorType;
using Zorvik::GridPosition;
/// Its positions may lie on holes and off the board.
using Area = std::set<GridPosition>;

/// One count of that goal; 0 unless it is open.
float OfGoal(Zorvik::GoalType goal);
/// The pieces of a match at their places after the swap, and what stands beside them.
float OfMatch(const std::vector<GridPosition>& points, ColorType color);
float OfBlast(const Area& area, bool spreadsCloth);
/// The grid that a butterfly would best fly to.
GridPosition BestTarget();
/// Owning a special piece of that kind.
float OfOwning(CellType tool);
bool HasCloth(GridPosition pos);

}  // namespace Drive::Appraisal

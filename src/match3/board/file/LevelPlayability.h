#pragma once

#include <set>

#include "match3/board/file/LevelData.h"

/// What a level needs to be played at all, beyond reading well. Each throws an `Error` that says where and why.
namespace Zorvik::Match3Core::LevelPlayability {

using Cells = std::set<GridPosition>;

/// Some swap of two neighbouring cells can line up three: the cell that a piece is swapped into and two more in a line
/// with it, none of them the cell that it came from. Three cells alone never make a match by a swap.
void RequireSomeMatch(const LevelData& level);

/// Every step of the tutorial that waits for the board names cells that hold pieces: both cells of a swap, and one at
/// least of those that a booster may be fired at.
void RequireTutorialOnTheBoard(const std::vector<HelpStep>& steps, const Cells& playable);

/// While every spawn point brings pieces of one colour, each match makes the next. A script whose stage brings a long
/// run of them at every point, at the start or when that stage comes, would keep the board from resting.
void RequireRestingScripts(const LevelData& level);

}  // namespace Zorvik::Match3Core::LevelPlayability

#pragma once

#include <string_view>

#include "match3/cells/Cell.h"
#include "match3/rules/goals/GoalType.h"

namespace Zorvik {
enum class AudioType : int;
}

namespace Zorvik::Match3Core {

class MoveGridData;
enum class ScoreReason : int;

/// The steps that the kinds of cell share. Every position must be on the board.
namespace CellActions {

Grid& GridAt(GridPosition pos);
/// The middle cell there; null for none.
MiddleCell* MiddleCellAt(GridPosition pos);
/// The grid's moving layer; an empty grid gets one from the pool.
MoveGridData& EnsureMoveGrid(GridPosition pos);
/// Holds the grid still while a revealed or hatched cell appears.
void LockForNewCell(GridPosition pos);
/// A side neighbour is empty or can be swapped, with no wall in between.
bool CanBeSwappedAway(GridPosition pos);

bool HasCarpet(GridPosition pos);
/// Nothing where there is some already, or where the grid takes none.
void LayFootCloth(GridPosition pos);

/// Through the level, which keeps one sound from piling up.
void PlayAudio(AudioType sound);
/// On the grid, in the layer "Effect".
void PlayEffect(std::string_view name, GridPosition pos);
void AddScore(ScoreReason reason);
/// Counts one removed cell for the tasks and achievements.
void RecordRemoval();
/// Tells the goals what was removed there.
void PublishCollect(GridPosition pos, CellType type, ColorType color = ColorType::none);
void PublishCollect(GridPosition pos, GoalType goal, CellType type = CellType::none);
/// What breaking an obstacle is worth: a removal, a score and a goal message.
void ReportBroken(GridPosition pos, CellType type, ScoreReason score);

/// Puts the first colourless one of `children` on the emptied grid. They all return to the pool.
void RevealChild(GridPosition pos, CellQueue children);

}  // namespace CellActions
}  // namespace Zorvik::Match3Core

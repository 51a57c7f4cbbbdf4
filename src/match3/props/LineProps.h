#pragma once

#include "match3/props/Activation.h"

namespace Zorvik::Match3Core {

enum class ScoreReason : int;

/// Clearing a row or a column, a grid at a time in both directions. `kind` is `tool_row` or `tool_col`.
/// Nothing is locked ahead, so a grid that is busy when its turn comes is passed over.
namespace LineProps {

ScoreReason ScoreOf(CellType kind);

/// It leaves the piece at the centre to the caller.
void TriggerSingleLine(CellType kind, const Activation& centre, bool canShake);
/// Three lines side by side. One that lies beyond the board's edge is only seen.
void TriggerTripleLine(CellType kind, const Activation& centre);
/// Two line pieces swapped together: the row and the column.
void TriggerDoubleLine(const Activation& line);

}  // namespace LineProps
}  // namespace Zorvik::Match3Core

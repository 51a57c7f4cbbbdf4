#pragma once

#include <vector>

#include "engine/base/Enum.h"
#include "match3/board/GridPosition.h"

/// The shape of a butterfly's flight. z is its height above the board.
namespace Zorvik::Match3Core::FlightPath {

ENGINE_ENUM(Heading, topLeft, topRight, bottomLeft, bottomRight, top, left, right, bottom);

/// `way` leads from the start to the target.
Heading HeadingOf(GridPosition way);

/// The points after `start`: those of the `opening`, which are offsets from the start and at least one; a bend, when
/// the target is still far off; and the target.
std::vector<Vec3> Points(Vec2 start, const std::vector<Vec2>& opening, Vec2 target, float maxHeight);

/// In degrees, anticlockwise; 0 when either is of no length.
float SignedAngle(Vec2 from, Vec2 to);

}  // namespace Zorvik::Match3Core::FlightPath

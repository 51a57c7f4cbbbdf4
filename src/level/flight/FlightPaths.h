#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/base/Math.h"

/// The ways that reward pieces take to the board.
namespace Zorvik::FlightPaths {

/// The handles of the bonus flight's cubic curve. Each is taken across: its x from heights, its y from widths.
std::vector<Vec3> BonusHandles(Vec3 origin, Vec3 destination);
/// The bonus flight, `resolution` + 1 points from the origin to the destination.
std::vector<Vec3> Bonus(Vec3 origin, Vec3 destination, int resolution);
/// The gift's flight bends to one side by `bend` of its length, from a point `start` of the way along.
std::vector<Vec3> Gift(Vec3 origin, Vec3 destination, bool toLeft, float bend, float start);

}  // namespace Zorvik::FlightPaths

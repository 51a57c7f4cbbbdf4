#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "match3/board/GridPosition.h"

namespace Zorvik::Match3Core {

struct LevelLayout;

/// The pictures that the board is put together from: floor, frame, roads and wall bars. Each is a piece template.
namespace BoardTiles {

/// The centre of a grid, in the board's own space.
Vec3 PlaceOf(GridPosition pos);

/// The parts of the frame that belong to a position: a grid's outer edges, or the inner corners of a hole.
std::vector<std::string_view> BordersAt(const LevelLayout& layout, GridPosition pos);
std::string_view FloorAt(GridPosition pos, int columnCount);
/// Empty where the road turns back on itself, or touches neither neighbour.
std::string_view RoadAt(GridPosition previous, GridPosition current, GridPosition next);

void LayFloorAndFrame(const LevelLayout& layout, const Ref<Node>& parent);
/// The road is taken as a closed loop.
void LayRoad(const std::vector<GridPosition>& road, const Ref<Node>& parent);
void LayWallBar(GridPosition first, GridPosition second, const Ref<Node>& parent);

}  // namespace BoardTiles
}  // namespace Zorvik::Match3Core

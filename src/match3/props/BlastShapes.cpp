/*
 * Turns a blast shape into the list of grids it reaches. A shape is made of one or more offset
 * tables; `Around` adds each offset to the blast's own position and keeps the grids that exist and
 * can be hit by tools. The list runs ring by ring, nearest first.
 */
#include "match3/props/BlastShapes.h"

#include <span>

#include "match3/board/Board.h"
#include "match3/board/Managers.h"

namespace Zorvik::Match3Core::BlastShapes {
namespace {

using Offsets = std::span<const GridPosition>;

constexpr GridPosition kSides[] = {GridPosition::down, GridPosition::left, GridPosition::right, GridPosition::up};
constexpr GridPosition kSecondRing[] = {{2, 0}, {2, -1}, {2, 1},  {0, -2}, {1, -2},  {-1, -2},
                                        {0, 2}, {1, 2},  {-1, 2}, {-2, 0}, {-2, -1}, {-2, 1}};
constexpr GridPosition kSecondRingCorners[] = {{2, -2}, {2, 2}, {-2, 2}, {-2, -2}};
// Twelve offsets three steps out, and the four corners that `kSecondRing` leaves out, so it
// overlaps with `GetSecondRing` when that includes corners.
constexpr GridPosition kThirdRing[] = {{3, 0},  {-3, 0}, {0, -3},  {0, 3},  {3, -1}, {-3, -1}, {3, 1},   {-3, 1},
                                       {1, -3}, {1, 3},  {-1, -3}, {-1, 3}, {2, -2}, {2, 2},   {-2, -2}, {-2, 2}};

Positions Around(GridPosition self, std::initializer_list<Offsets> rings) {
  Positions positions;
  for (const Offsets ring : rings) {
    for (const GridPosition offset : ring) {
      const Ref<Grid> grid = Managers::board->FindGrid(self + offset);
      if (grid && grid->CanBeTriggerByTools()) positions.push_back(grid->gridPosition);
    }
  }
  return positions;
}

}  // namespace

Positions GetFirstRing(GridPosition self) {
  return Around(self, {GridPosition::eightNeighbours});
}

// Gives up to 12 positions, or 16 with corners.
Positions GetSecondRing(GridPosition self, bool withCorner) {
  return Around(self, {kSecondRing, withCorner ? Offsets(kSecondRingCorners) : Offsets()});
}

Positions GetThirdRing(GridPosition self) {
  return Around(self, {kThirdRing});
}

// Up to 8 + 12 = 20 positions: 25 less the four corners and the centre.
Positions GetBombTriggerPositions(GridPosition self) {
  return Around(self, {GridPosition::eightNeighbours, kSecondRing});
}

// Up to 8 + 12 + 16 = 36 positions, none of them twice.
Positions GetDoubleBombTriggerPositions(GridPosition self) {
  return Around(self, {GridPosition::eightNeighbours, kSecondRing, kThirdRing});
}

Positions GetButterflyTrriggerPositions(GridPosition self) {
  return Around(self, {kSides});
}

}  // namespace Zorvik::Match3Core::BlastShapes

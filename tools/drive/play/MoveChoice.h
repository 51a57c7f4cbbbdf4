#pragma once

#include <optional>

#include "engine/platform/Random.h"
#include "match3/board/GridPosition.h"

namespace Drive {

/// A drag from one grid to its neighbour, or some taps on one grid.
struct Move {
  Zorvik::GridPosition from;
  Zorvik::GridPosition to;
  int taps = 0;
};

/// The move on the resting board that does most for the goals at once. Like a player, it knows nothing of the pieces to
/// come. The dice part moves that are about as good.
std::optional<Move> ChooseMove(Engine::RandomSource& dice);

}  // namespace Drive

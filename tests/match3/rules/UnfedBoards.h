#pragma once

#include <string>
#include <vector>

#include "support/game/LevelTest.h"

namespace Zorvik {

/// The board with a column on its right whose only cell is the level's one spawn point. Being full, it brings nothing,
/// so what a match takes stays empty, or is filled by what falls or slides there. It holds a colour bomb, so that the
/// board always has a move and is never reshuffled.
Sketch Unfed(std::vector<std::string> rows, std::string screen = {});

/// The rows of such a board as `LevelTest::Rows` shows them.
std::vector<std::string> UnfedPicture(std::vector<std::string> rows);

}  // namespace Zorvik

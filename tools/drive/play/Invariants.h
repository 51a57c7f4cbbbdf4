#pragma once

#include <optional>
#include <string>

namespace Drive {

/// The first thing that is wrong with the running level, whose board must have come to rest: where its layers and cells
/// are, what could still fall or match, the areas' lists, the goals and their display.
std::optional<std::string> FindBoardFault();

/// The same for what holds at any moment: the count of moves, the victory, that no lock was ever lost and that the
/// cell pool never had to refuse a cell that the board still held.
std::optional<std::string> FindTurnFault();

/// At a rest of the board, since the last: an obstacle that left it without counting on its goal, the goal being open.
std::optional<std::string> FindGoalFault();

/// The moves that the running level has spent.
int MovesUsed();

}  // namespace Drive

/*
 * Adds the spawn column to a board: x in the upper rows and S in the last, so three columns put
 * the spawn point at 0,3.
 */
#include "UnfedBoards.h"

#include "engine/base/Strings.h"

namespace Zorvik {

Sketch Unfed(std::vector<std::string> rows, std::string screen) {
  const auto spawnColumn = SplitWords(rows.front()).size();
  // Addresses are compared because an upper row may hold the same text as the last.
  for (std::string& row : rows) row += &row == &rows.back() ? " S" : " x";
  return {.rows = rows, .screen = fmt::format("[new]0,{}[new]{}", spawnColumn, screen)};
}

std::vector<std::string> UnfedPicture(std::vector<std::string> rows) {
  for (std::string& row : rows) row += &row == &rows.back() ? "S" : " ";
  return rows;
}

}  // namespace Zorvik

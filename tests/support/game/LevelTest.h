#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "drive/Boards.h"
#include "match3/board/Board.h"
#include "match3/board/Managers.h"
#include "match3/rules/goals/GoalType.h"
#include "support/game/GameTest.h"

namespace Zorvik {

/// A level file, written as a picture of its board. It converts to the file's text.
///
///     Start(Sketch{.rows = {"0 1 0 stone_2",
///                           "* 0 . B"},
///                  .screen = "[bar]0,0,0,1[bar]"});
struct Sketch {
  /// The top row first. A word is a colour's digit; * for a random piece; - | B F S for the row, column, bomb,
  /// butterfly and colour bomb pieces; . for an empty grid; x for a hole; or any cell code of the format.
  std::vector<std::string> rows;
  /// More of the section "screen": layers and lists.
  std::string screen = {};
  /// What stands outside the sections. The default is a goal that no test reaches.
  std::string goals = "[target_s5]999[target_s5]";
  int moves = 20;
  int colors = 5;

  operator std::string() const;
};

/// A 9 by 9 board of plain pieces where no two neighbours share a colour, so that nothing matches before a piece fires,
/// with the given pieces (a sketch's letters: - | B F S) at their places.
Sketch NineByNine(const std::map<GridPosition, char>& pieces);

/// What one move took from the board: the plain pieces by where they stood, and the special pieces' goals.
struct Taken {
  std::set<GridPosition> plain;
  std::multiset<GoalType> goals;
  /// When the first plain piece was taken.
  std::optional<float> firstPlainAt;
  /// When each was taken.
  std::map<GridPosition, float> plainAt;
};

/// The real game on the board of one level, without the hall or any window that leads there. Positions are
/// {row, column} with row 0 at the bottom.
class LevelTest : public Drive::GameTest {
protected:
  /// Builds and shows the board, and runs no frame after that: nothing falls, matches or takes input. The board may be
  /// one that no swap could ever match, such as a single cell, which a level to play may not.
  /// A second call leaves the first level as the game would. Throws when the level is refused.
  void Build(const std::string& levelText);
  /// `Build`, and play begins.
  void Start(const std::string& levelText);

  // By pointer. They return when it is lifted.
  void Swap(GridPosition from, GridPosition to) { Drive::Boards::Swap(Game(), from, to); }
  void TapCell(GridPosition pos) { Game().Tap(Drive::Boards::PointOf(pos)); }
  void WaitForRest() { Game().UntilRest(); }
  /// Makes a move and listens to the goal messages for `seconds` while nothing falls, so that each grid's own piece
  /// is what a hit there takes; then lets the board settle. A plain piece taken off the board is a failure.
  Taken Listen(const std::function<void()>& move, float seconds);

  static Grid& At(int row, int column) { return *Managers::board->GetGrid(row, column); }
  /// The rows from the top, one character for each grid, as in a `Sketch`; # is any other cell and a blank a hole.
  static std::vector<std::string> Rows();
  /// The grid that stands at a point of the world, such as the place of a goal message.
  static std::optional<GridPosition> GridAt(const Vec3& position);
  void Screenshot(std::string_view file);

  /// The number that the level is played under.
  int levelNumber = 1;
};

}  // namespace Zorvik

#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "match3/cells/CellType.h"
#include "match3/cells/ColorType.h"

namespace Zorvik::Match3Core {

/// What a spawn point is to bring next.
struct ScriptedCell {
  CellType type = CellType::none;
  ColorType color = ColorType::none;
  /// Hit points; a timer bomb's countdown.
  int health = 1;

  bool operator==(const ScriptedCell&) const = default;
};

/// The scripted refills of a level: for each stage of moves left, a queue of cell codes for some spawn points.
class NewCellDataController {
public:
  /// Draws a colour for a number of moves left.
  using ColorSource = std::function<ColorType(int move)>;

  NewCellDataController() = default;
  /// Reads the stages from the level's "screen" section. Throws an `Error` on a bad script.
  NewCellDataController(std::string_view screen, int rows, int columns);

  /// True while every stage still holds a code for the point, however many moves are left.
  bool HasNextNew(int move, int r, int c) const;
  /// Takes and decodes the next code. An unknown code gives `defaultCell` in a random colour, and stays.
  ScriptedCell PopNextNewCell(int move, int r, int c, const ColorSource& randomColor,
                              CellType defaultCell = CellType::normal);
  /// Takes the next code as it is written.
  std::optional<std::string> PopNextNew(int move, int r, int c);

  /// The codes that the point brings while it stays scripted, at so many moves left; none when it brings random cells.
  std::vector<std::string_view> ScriptedCodes(int move, int r, int c) const;
  /// The key of each stage that the level writes, and the fewest moves left at which it applies.
  std::vector<std::pair<std::string_view, int>> Stages() const;

  /// Writes out each REPEAT(n:code) of a script line.
  static std::string ParseRepeat(std::string_view row);
  /// The colour of a code that brings a plain piece.
  static std::optional<ColorType> PieceColor(std::string_view code);

private:
  using Queue = std::deque<std::string>;

  struct NewCellData {
    std::string_view key;
    /// The stage applies while at least this many moves are left.
    int move = 0;
    std::map<std::pair<int, int>, Queue> lists;
  };

  void Parse(std::string_view script, std::string_view key, int move, int rows, int columns);
  const Queue* DueQueue(int move, int r, int c) const;
  Queue* DueQueue(int move, int r, int c) { return const_cast<Queue*>(std::as_const(*this).DueQueue(move, r, c)); }

  std::vector<NewCellData> newCellDatas_;
};

}  // namespace Zorvik::Match3Core

#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "match3/board/LevelObject.h"
#include "match3/cells/CellType.h"
#include "match3/cells/ColorType.h"

namespace Zorvik::Match3Core {

struct RandomCell {
  CellType type = CellType::none;
  ColorType color = ColorType::none;
  /// Hit points; a timer bomb's countdown.
  int health = 1;

  bool operator==(const RandomCell&) const = default;
};

/// The level's source of random pieces. Everywhere, `step` is the number of moves left.
class RandomCellManager final : public LevelObject {
public:
  /// The `step` with which a fresh board is coloured.
  static constexpr int Max_step = 99;

  /// Takes the level's weight sections for refills, eggs and luck pieces.
  void Init(std::string_view ratioStr, std::string_view ratioEgg, std::string_view ratioLuck);

  ColorType GetRandomColorType(int step) const;
  // When no entry of its table is taken, each gives `defaultCell` in a random colour.
  RandomCell GetSpawnRandomCellType(int step, CellType defaultCell = CellType::normal) const;
  RandomCell GetEggRandomCellType(int step, CellType defaultCell = CellType::normal) const;
  RandomCell GetLuckRandomCellType(int step, CellType defaultCell = CellType::normal) const;

  /// Now and then, a collection piece that an open goal needs and the board lacks; otherwise `none`.
  static CellType CheckCollection(int step);
  /// The kind that a table's key stands for.
  static CellType GetTypeByName(std::string_view name);

private:
  /// The entries are tried in turn, and each is taken once in `oneIn` tries.
  struct Entry {
    CellType type = CellType::none;
    int health = 1;
    bool isColored = false;
    int oneIn = 0;
  };
  using Table = std::vector<Entry>;

  std::optional<RandomCell> Draw(const Table& table, int step) const;

  Table drops_, eggs_, lucks_;
  /// A colour stands in each of these as often as it weighs.
  std::vector<ColorType> colorWeight_, colorWeightTail10_, colorWeightTail5_;
};

}  // namespace Zorvik::Match3Core

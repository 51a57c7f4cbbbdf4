#pragma once

#include <optional>
#include <string_view>

#include "match3/cells/CellType.h"
#include "match3/cells/ColorType.h"

namespace Zorvik::Match3Core {

/// What an entry of "middle" or of a "have" matrix stands for, such as "normal_*", "stone_3" or "timer_2_15".
struct CellCode {
  CellType type = CellType::none;
  ColorType color = ColorType::none;
  bool hasRandomColor = false;
  /// Nothing for the kind's own hit points.
  std::optional<int> hp;
  /// A timer bomb's countdown, or a big stone's type.
  int number = 0;

  /// The side of the square that it covers.
  int Side() const;
};

/// Nothing for an entry that is no code. A colour that is no number, or is missing, reads as 0 and is logged; a count
/// (hits, a countdown, a tray's type) that is none, and a number beyond what the game holds, such as a colour 6, throw
/// an `Error`.
std::optional<CellCode> ParseMiddleCode(std::string_view entry);
std::optional<CellCode> ParseChildCode(std::string_view entry);

}  // namespace Zorvik::Match3Core

#pragma once

#include <algorithm>
#include <vector>

#include "match3/board/GridPosition.h"
#include "match3/cells/CellType.h"
#include "match3/cells/ColorType.h"

namespace Zorvik::Match3Core {

// Each value is the `CellType` of the piece that the match creates. So `h_line` is a vertical four: it makes
// `tool_row`.
ENGINE_ENUM(MatchType, normal = 0, h_line = 4, v_line, bomb, butterfly, same);

constexpr CellType ToCellType(MatchType type) {
  return static_cast<CellType>(type);
}

struct MatchResult {
  MatchType matchType = MatchType::normal;
  ColorType color = ColorType::color0;
  /// Where the pieces gather and the special piece is born; always one of `matchedPoints`.
  GridPosition combinePoint;
  std::vector<GridPosition> matchedPoints;

  bool Contains(GridPosition pos) const { return std::ranges::find(matchedPoints, pos) != matchedPoints.end(); }
};

}  // namespace Zorvik::Match3Core

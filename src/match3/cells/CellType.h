#pragma once

#include "core/Prelude.h"
#include "engine/base/Enum.h"

namespace Zorvik::Match3Core {

// The kind of everything that stands on the board. `road` and `from` are marks of a level file, never cells.
ENGINE_ENUM(CellType, none = -1, normal, egg, luck, timer_bomb, tool_row, tool_col, tool_bomb, tool_butterfly,
            tool_same, collection1, collection2, stone, stone_rand, stone_oil, color_stone, pie_bomb1, pie_bomb2,
            energy_bomb, firefly, factory, hard_stone, mushroom, lotus, bigstone, covering, chocolate,
            chocolate_machine, move_stone, hard_move_stone, move_static_stone, move_static_stone_rand, bottle,
            lock_chain, oil, moveoil, add_step5, add_second5, festival_collection, collect_type1, collect_type2,
            collect_type3, collect_type4, collect_type5, collect_type6, collect_type7, collect_type8, jelly, footcloth,
            jelly_bear, road = 1001, from = 1002);

/// One of the five special pieces.
constexpr bool IsTool(CellType type) {
  return type >= CellType::tool_row && type <= CellType::tool_same;
}

constexpr bool IsLineTool(CellType type) {
  return type == CellType::tool_row || type == CellType::tool_col;
}

/// A piece that is collected at an exit.
constexpr bool IsCollection(CellType type) {
  return type == CellType::collection1 || type == CellType::collection2;
}

}  // namespace Zorvik::Match3Core

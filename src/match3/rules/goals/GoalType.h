#pragma once

#include "core/Prelude.h"
#include "engine/base/Enum.h"

namespace Zorvik::Match3Core {

// What a level can ask for. A goal that ends in "_auto" takes its count from the board.
ENGINE_ENUM(GoalType, none = -1, color0, color1, color2, color3, color4, color5, collection1, collection2, tool_line,
            tool_bomb, tool_same, tool_butterfly, tool_line_line, tool_bomb_bomb, tool_bomb_line, tool_same_same,
            tool_same_line, tool_same_bomb, stone0, stone1, stone10, stone20, stonerand, movestone, chocolate,
            lock_chain, oil, firefly, move_static_stone, move_static_stone_rand, hard_move_stone, hardstone1,
            bigstone_type1, bigstone_type2, bigstone_type3, bigstone_type4, bigstone_type5, bigstone_type6,
            bigstone_type7, bigstone_type8, bottle, stone0_auto, stone1_auto, stone10_auto, stone20_auto,
            stonerand_auto, movestone_auto, chocolate_auto, lock_auto, oil_auto, firefly_auto, move_static_stone_auto,
            move_static_stone_rand_auto, hard_move_stone_auto, hardstone1_auto, bottle_auto, jelly_bear_auto,
            footcloth_auto, jelly_auto, collect_type1_auto, collect_type2_auto, collect_type3_auto, collect_type4_auto,
            collect_type5_auto, collect_type6_auto, collect_type7_auto, collect_type8_auto, collect_type9_auto);

}  // namespace Zorvik::Match3Core

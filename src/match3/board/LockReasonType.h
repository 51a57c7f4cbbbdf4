#pragma once

#include "core/Prelude.h"
#include "engine/base/Enum.h"

namespace Zorvik::Match3Core {

// Why a grid is busy for a moment.
ENGINE_ENUM(LockReasonType, none, swapping, eliminating, prop_range, generate_cell, downing, selecting_same,
            selecting_butterfly, full_bomb, selecting_changing, road_moving, collect_collection);

}  // namespace Zorvik::Match3Core

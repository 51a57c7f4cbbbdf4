#pragma once

#include "core/Prelude.h"
#include "engine/base/Enum.h"

namespace Zorvik {

/// Boosters, lives and currencies. The number is the key of the "item" table.
ENGINE_ENUM(Item, None = 0, Hammer = 1001, Cross = 1002, Glove = 1003, LineBooster = 1004, BombBooster = 1005,
            SameBooster = 1006, HP_15_MIN = 1008, Diamond = 1013, Ticket = 1014);

}  // namespace Zorvik

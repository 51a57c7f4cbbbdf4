#pragma once

#include "core/Prelude.h"
#include "engine/base/Enum.h"

namespace Zorvik {

// The `type` of a row of "good".
ENGINE_ENUM(GoodType, None, Pack, Coins, Discount);

}  // namespace Zorvik

#pragma once

#include "core/Prelude.h"
#include "engine/base/Enum.h"

namespace Zorvik {

// Where a level was entered from, and so where play returns to.
ENGINE_ENUM(GoEliminateOriginType, None, Story, HallView_discover, HallView_home, Garderobe);

}  // namespace Zorvik

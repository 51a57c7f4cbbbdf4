#pragma once

#include "core/Prelude.h"
#include "engine/base/Enum.h"

namespace Zorvik {

// Where the wardrobe was entered from.
ENGINE_ENUM(EnterType, HALL, STORY, Eliminate);

}  // namespace Zorvik

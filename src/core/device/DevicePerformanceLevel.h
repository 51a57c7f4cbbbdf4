#pragma once

#include "core/Prelude.h"
#include "engine/base/Enum.h"

namespace Zorvik {

// Picks the quality of the character sprites. Only a debug entry gives `SuperLow`.
ENGINE_ENUM(DevicePerformanceLevel, SuperLow, Low, Mid, High);

}  // namespace Zorvik

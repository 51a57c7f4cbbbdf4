#pragma once

#include "core/Prelude.h"
#include "engine/base/Enum.h"

namespace Zorvik {

// The parts of a look that can be changed.
ENGINE_ENUM(ApprearancePos, None, Skin, Hair, Cloth, Background = 9);

}  // namespace Zorvik

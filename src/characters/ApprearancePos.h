#pragma once

#include "core/Prelude.h"
#include "engine/base/Enum.h"
#include "engine/base/OrderedMap.h"

namespace Zorvik {

// The parts of a look that can be changed.
ENGINE_ENUM(ApprearancePos, None, Skin, Hair, Cloth, Background = 9);
ENGINE_ENUM(RoleAttribute, None, Charm, Romantic, Kind);

/// A look: the appearance type worn at each position. Types are numbers within a position, not row ids.
using Look = OrderedMap<ApprearancePos, int>;

}  // namespace Zorvik

#pragma once

#include "engine/base/Enum.h"

namespace Zorvik::UI {

/// What a booster's button shows, on the HUD and on the start window.
ENGINE_ENUM(UIPropState, Lock, CanBuy, AlreadyHave, OnFocus);

}  // namespace Zorvik::UI

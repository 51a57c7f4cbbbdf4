#pragma once

#include "engine/base/Enum.h"

namespace Engine {

// `Step` holds the old value until the end. After it, every family has In, Out and InOut, in that order.
ENGINE_ENUM(Ease, Linear, Step, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
            InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc,
            InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce,
            InOutBounce);

/// Exactly 0 up to `t` = 0 and exactly 1 from `t` = 1 on.
float Eased(Ease ease, float t);

}  // namespace Engine

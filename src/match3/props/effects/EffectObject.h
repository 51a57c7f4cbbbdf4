#pragma once

#include "core/Prelude.h"
#include "engine/base/Object.h"

namespace Zorvik::Effect {

class EffectObject final : public Object {
public:
  void DelayDeSpawn(float seconds);
};

}  // namespace Zorvik::Effect

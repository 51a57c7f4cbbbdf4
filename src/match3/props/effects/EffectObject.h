#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace Zorvik::Effect {

class EffectObject final : public Component {
public:
  void DelayDeSpawn(float seconds);
};

}  // namespace Zorvik::Effect

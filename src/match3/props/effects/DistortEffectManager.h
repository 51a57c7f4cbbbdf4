#pragma once

#include "core/singleton/Singleton.h"
#include "engine/base/Enum.h"
#include "engine/base/Math.h"

namespace Zorvik::Match3Core {

ENGINE_ENUM(DistortType, None, Bomb, Bomb_Bomb, Same_Same, Butterfly_Bomb, Butterfly_Bomb_Double,
            Butterfly_ArriveTarget);

class DistortEffectManager final : public Singleton<DistortEffectManager> {
public:
  void Dispose();
  void Init();
  void PlayDistortEffect(Vec3 position, DistortType type, float seconds);
  void SetMaxDistortCount(int count);
  void SetQuality(int quality);
};

}  // namespace Zorvik::Match3Core

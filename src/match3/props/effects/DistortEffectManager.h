#pragma once

#include "core/singleton/Singleton.h"

namespace Zorvik::Match3Core {

class DistortEffectManager final : public Singleton<DistortEffectManager> {
public:
  void Dispose();
  void Init();
  void SetMaxDistortCount(int count);
  void SetQuality(int quality);
};

}  // namespace Zorvik::Match3Core

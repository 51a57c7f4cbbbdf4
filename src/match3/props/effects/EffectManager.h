#pragma once

#include "core/singleton/Singleton.h"

namespace Zorvik {

class EffectManager final : public Singleton<EffectManager> {
public:
  void Dispose();
};

}  // namespace Zorvik

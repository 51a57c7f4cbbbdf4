#pragma once

#include "core/singleton/Singleton.h"

namespace Zorvik {

class RedSpotManager final : public Singleton<RedSpotManager> {
public:
  void Init();
};

}  // namespace Zorvik

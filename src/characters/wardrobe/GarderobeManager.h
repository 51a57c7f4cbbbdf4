#pragma once

#include "core/singleton/Singleton.h"

namespace Zorvik {

class GarderobeManager final : public Singleton<GarderobeManager> {
public:
  void LoadServerData();
  void ExitGarderobe();
  void Dispose();
};

}  // namespace Zorvik

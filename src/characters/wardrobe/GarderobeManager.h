#pragma once

#include "characters/wardrobe/EnterType.h"
#include "core/singleton/Singleton.h"

namespace Zorvik {

class GarderobeManager final : public Singleton<GarderobeManager> {
public:
  void Init();
  void Inited();
  /// HALL and STORY are also remembered as the way back.
  void SetEnterType(EnterType et);
  void LoadServerData();
  void ExitGarderobe();
  void Dispose();
};

}  // namespace Zorvik

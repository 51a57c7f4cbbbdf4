#pragma once

#include "core/singleton/Singleton.h"

namespace Zorvik {

class ShopManager final : public Singleton<ShopManager> {
public:
  void LoadServerData();
  void SaveServerData();
};

}  // namespace Zorvik

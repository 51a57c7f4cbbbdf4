#pragma once

#include "core/singleton/SingletonComponent.h"

namespace Zorvik {

class SDKBridge final : public SingletonComponent<SDKBridge> {
public:
  void Init();
};

}  // namespace Zorvik

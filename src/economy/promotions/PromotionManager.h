#pragma once

#include "core/save/ServerDataType.h"
#include "core/singleton/Singleton.h"

namespace Zorvik {

struct PromotionServerData {
  static constexpr ServerDataType kType = ServerDataType::promotoion;

  template <class Archive>
  void Fields([[maybe_unused]] Archive& ar) {}
};

class PromotionManager final : public Singleton<PromotionManager> {
public:
  void LoadServer();
  void UpdateServerData();
};

}  // namespace Zorvik

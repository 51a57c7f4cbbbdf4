#pragma once

#include "core/save/ServerDataType.h"
#include "core/singleton/Singleton.h"

namespace Zorvik {

struct AdjustDotServerData {
  static constexpr ServerDataType kType = ServerDataType::adjustDot;

  template <class Archive>
  void Fields([[maybe_unused]] Archive& ar) {}
};

class AdjustDotManager final : public Singleton<AdjustDotManager> {
public:
  void LoadServerData();
  void SaveServerData();
};

}  // namespace Zorvik

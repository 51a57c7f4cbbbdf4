#pragma once

#include "core/save/ServerDataType.h"
#include "core/singleton/Singleton.h"

namespace Zorvik {

struct SignServerData {
  static constexpr ServerDataType kType = ServerDataType::sign;

  template <class Archive>
  void Fields([[maybe_unused]] Archive& ar) {}
};

class SignManager final : public Singleton<SignManager> {
public:
  void LoadServerData();
  void SaveServerData();

  int signInTime = 0;
  /// UTC ticks.
  std::int64_t lastSignTime = 0;
};

}  // namespace Zorvik

#pragma once

#include "core/save/ServerDataType.h"
#include "core/singleton/Singleton.h"

namespace Zorvik {

struct LevelGiftServerData {
  static constexpr ServerDataType kType = ServerDataType::levelGift;

  template <class Archive>
  void Fields([[maybe_unused]] Archive& ar) {}
};

class LevelGiftManager final : public Singleton<LevelGiftManager> {
public:
  void LoadServer();
  void SaveServerData();
};

}  // namespace Zorvik

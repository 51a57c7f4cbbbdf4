#pragma once

#include "core/save/ServerDataType.h"
#include "core/singleton/Singleton.h"

namespace Zorvik {

struct AchievementServerData {
  static constexpr ServerDataType kType = ServerDataType::achievement;

  template <class Archive>
  void Fields([[maybe_unused]] Archive& ar) {}
};

class AchievementManager final : public Singleton<AchievementManager> {
public:
  int GetNum(int id) const;
  void AddNum(int id, int add);
  void Init();
  void SaveServerData();
  void Dispose();
};

}  // namespace Zorvik

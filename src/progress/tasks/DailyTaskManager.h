#pragma once

#include "core/save/ServerDataType.h"
#include "core/singleton/Singleton.h"

namespace Zorvik {

struct TaskServerData {
  static constexpr ServerDataType kType = ServerDataType::task;

  template <class Archive>
  void Fields([[maybe_unused]] Archive& ar) {}
};

class DailyTaskManager final : public Singleton<DailyTaskManager> {
public:
  void Init();
  void InitCollectionPools();
  void LoadServerData();
  void SaveServerData();
  void Dispose();
  void StartOrCloseRefreshTaskTimer(bool isStart);
};

}  // namespace Zorvik

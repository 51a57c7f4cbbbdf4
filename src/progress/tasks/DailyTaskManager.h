#pragma once

#include "core/save/ServerDataType.h"
#include "core/singleton/Singleton.h"
#include "engine/base/Math.h"
#include "progress/tasks/TaskTarget.h"

namespace Zorvik {

struct TaskServerData {
  static constexpr ServerDataType kType = ServerDataType::task;

  template <class Archive>
  void Fields([[maybe_unused]] Archive& ar) {}
};

class DailyTaskManager final : public Singleton<DailyTaskManager> {
public:
  void DoCollectAnim(TaskTarget target, Vec3 startPosition);
  void Init();
  void InitCollectionPools();
  void LoadServerData();
  void SaveServerData();
  void Dispose();
  void StartOrCloseRefreshTaskTimer(bool isStart);
};

}  // namespace Zorvik

#pragma once

#include <deque>
#include <vector>

#include "core/singleton/Singleton.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Node.h"
#include "progress/tasks/DailyTaskManager.h"

namespace Engine {
class SpriteRenderer;
}

namespace Zorvik {

/// One task icon that rises from a piece on the board and fades.
struct TaskCollection {
  TaskTarget targetType = TaskTarget::None;
  Ref<Node> obj;
  Ref<SpriteRenderer> renderer;
};

/// Icons made ahead for each puzzle task that shows them, and reused; a queue that runs dry makes more.
class TaskCollectionPool final : public Singleton<TaskCollectionPool> {
public:
  static constexpr int kInitialSize = 8;

  void Init(const std::vector<DailyTaskHandlerPtr>& tasks, int initialSize);
  /// The icons go with the level's scene.
  void Reset() { collectionPoolDict_.clear(); }
  /// Null for a target with no queue.
  std::optional<TaskCollection> Spawn(TaskTarget targetType);
  bool Despawn(TaskTarget targetType, TaskCollection collection);
  /// Rises and fades, then goes back to its queue.
  void DoAnim(TaskCollection collection);

private:
  TaskCollection GenerateCollection(TaskTarget targetType) const;
  static void Park(const TaskCollection& collection);

  OrderedMap<TaskTarget, std::deque<TaskCollection>> collectionPoolDict_;
};

}  // namespace Zorvik

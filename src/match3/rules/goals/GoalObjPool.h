#pragma once

#include <map>
#include <memory>

#include "core/singleton/Singleton.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "match3/rules/goals/GoalType.h"

namespace Engine {
class Node;
}

namespace Quarlo::Core {
template <class T>
class ObjectPool;
}

namespace Zorvik::Match3Core {

class GoalObj;

/// Keeps the flying icons of the level's goals, in a pool for each.
class GoalObjPool final : public Singleton<GoalObjPool> {
public:
  void Init(const OrderedMap<GoalType, int>& goals);
  void CreatePool(GoalType goalType, int initialSize);

  /// Null, and logged, for a goal without a pool.
  GoalObj* Spawn(GoalType goalType);
  bool Despawn(GoalObj& obj);

  /// Destroys every icon, those in flight too.
  void Dispose();

private:
  std::map<GoalType, std::shared_ptr<Quarlo::Core::ObjectPool<GoalObj>>> pools_;
  Ref<Node> root_;
};

}  // namespace Zorvik::Match3Core

/*
 * Owns one pool of icons for each goal, all under a single root node far from the board. Init must
 * run before icons are requested, since Spawn does not create a missing pool. Flights take icons
 * out and hand them back, and Dispose tears down the pools and then the root.
 */
#include "match3/rules/goals/GoalObjPool.h"

#include "match3/board/Board.h"
#include "match3/board/Managers.h"
#include "match3/rules/goals/GoalObj.h"

namespace Zorvik::Match3Core {
namespace {

constexpr int kMostPrepared = 5;
// Idle icons sit at local position zero under the root, so placing the root here keeps them out of
// view.
constexpr Vec3 kOffScreen{10000};

}  // namespace

void GoalObjPool::Init(const OrderedMap<GoalType, int>& goals) {
  if (!root_) {
    root_ = Node::Create("GoalObjPoolObj");
    root_->SetPosition(kOffScreen);
    root_->SetLocalScale(Managers::board->AdjustBoardRatio());
  }
  // A goal of 30 prepares 5 icons, a goal of 3 prepares 3.
  for (const auto& [goal, count] : goals) CreatePool(goal, std::min(count, kMostPrepared));
}

void GoalObjPool::CreatePool(GoalType goalType, int initialSize) {
  // An existing pool is kept as it is, and the new size is ignored.
  if (pools_.contains(goalType)) return;
  pools_[goalType] = std::make_shared<Quarlo::Core::ObjectPool<GoalObj>>(
      initialSize, [this, goalType] { return std::make_unique<GoalObj>(goalType, root_); }, [](GoalObj&) {},
      &GoalObj::Reset);
}

GoalObj* GoalObjPool::Spawn(GoalType goalType) {
  if (const auto pool = pools_.find(goalType); pool != pools_.end()) return pool->second->Spawn(true);
  Log::Error("未初始化的 GoalObjPool：{}", goalType);
  return nullptr;
}

bool GoalObjPool::Despawn(GoalObj& obj) {
  const auto pool = pools_.find(obj.goalType);
  // No pool is left once Dispose has begun, so a late return is refused with false.
  if (pool == pools_.end()) return false;
  pool->second->Despawn(&obj);
  return true;
}

void GoalObjPool::Dispose() {
  // The map is emptied before the pools are disposed, so a call that comes back here meanwhile
  // does not find a pool half torn down.
  for (const auto& [goal, pool] : std::exchange(pools_, {})) pool->Dispose();
  if (root_) root_->Destroy();
}

}  // namespace Zorvik::Match3Core

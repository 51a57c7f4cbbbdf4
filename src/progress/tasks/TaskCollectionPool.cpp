/*
 * Keeps a queue of icon nodes for each puzzle target and sends one up from the board when a piece
 * of a daily task is collected. InitCollectionPools hands the day's tasks to the pool, which
 * builds its queues. DoCollectAnim then takes an icon out, places it and starts its flight, and
 * the end of the flight parks the icon and puts it back. The manager's level buffer must be built
 * before the queues, because each new icon finds its picture through it.
 */
#include "progress/tasks/TaskCollectionPool.h"

#include "core/config/ConfigManager.h"
#include "core/resource/RTexture.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "match3/board/Board.h"
#include "match3/board/Managers.h"
#include "progress/tasks/TaskGlobalConfig.h"

namespace Zorvik {
namespace {

// Far from the board, where parked icons wait.
constexpr Vec3 kParkingPosition{100, 100, 0};
constexpr int kIconSortingOrder = 25;

}  // namespace

// Starts from an empty pool, so calling it again replaces the old queues instead of adding to
// them. Tasks that are finished, out of time, not of the puzzle genre or set to show no icon get
// no queue, and Spawn then refuses their target.
void TaskCollectionPool::Init(const std::vector<DailyTaskHandlerPtr>& tasks, int initialSize) {
  Reset();
  for (const DailyTaskHandlerPtr& handler : tasks) {
    const DailyTask* task = handler ? handler->Data() : nullptr;
    if (!task || task->Genre != TaskGenre::Elimate || task->VaildTime <= 0 || task->HasCompeleted) continue;
    if (!ConfigManager::Instance().taskDict.ValueOr(task->Id).isIconShow) continue;
    const TaskTarget target = task->TargetType();
    // Two tasks with the same target share one queue; without this check the second would add
    // another `initialSize` icons.
    if (collectionPoolDict_.contains(target)) continue;
    std::deque<TaskCollection>& queue = collectionPoolDict_[target];
    for (int i = 0; i < initialSize; ++i) queue.push_back(GenerateCollection(target));
  }
}

TaskCollection TaskCollectionPool::GenerateCollection(TaskTarget targetType) const {
  TaskCollection collection{.targetType = targetType};
  collection.obj = Node::Create(EnumName(targetType), Managers::board->boardTrans);
  collection.renderer = collection.obj->Add<SpriteRenderer>();
  collection.renderer->SetSortingOrder(kIconSortingOrder);
  // Without a buffer entry for the target the icon is still made, but no sprite is set on it.
  if (const DailyTaskHandlerPtr task = DailyTaskManager::Instance().GetTaskByTargetType(targetType)) {
    const TaskData row = ConfigManager::Instance().taskDict.ValueOr(task->Data()->Id);
    collection.renderer->SetSprite(Resource::RTexture::Instance().LoadSprite(row.assets));
  }
  Park(collection);
  return collection;
}

// Undoes what a flight changes, the position and the faded colour, so a reused icon starts like a
// new one.
void TaskCollectionPool::Park(const TaskCollection& collection) {
  if (!collection.obj) return;
  collection.obj->SetPosition(kParkingPosition);
  collection.obj->SetLocalScale(TaskConfig().TaskCollectionScale);
  collection.renderer->SetColor(Color(1, 1, 1, 1));
  collection.obj->SetActive(false);
}

std::optional<TaskCollection> TaskCollectionPool::Spawn(TaskTarget targetType) {
  std::deque<TaskCollection>* queue = collectionPoolDict_.Find(targetType);
  if (!queue) {
    Log::Error("任务目标 {} 的对象池尚未初始化", targetType);
    return std::nullopt;
  }
  TaskCollection collection;
  // With eight icons made ahead, a ninth in flight at the same time is built here. It joins the
  // queue when it lands, so the queue grows to the largest number ever in flight together.
  if (queue->empty()) {
    collection = GenerateCollection(targetType);
  } else {
    collection = queue->front();
    queue->pop_front();
  }
  if (collection.obj) collection.obj->SetActive(true);
  return collection;
}

// False means the queue was cleared while the icon was out; the icon is then not kept.
bool TaskCollectionPool::Despawn(TaskTarget targetType, TaskCollection collection) {
  std::deque<TaskCollection>* queue = collectionPoolDict_.Find(targetType);
  if (!queue) return false;
  queue->push_back(std::move(collection));
  return true;
}

// The flight starts from where the node stands, so the caller must place it first. Move and fade
// last equally long, which lets the end of the fade stand for the end of both.
void TaskCollectionPool::DoAnim(TaskCollection collection) {
  if (!collection.obj) return;
  const TaskGlobalConfig& config = TaskConfig();
  const Vec3 start = collection.obj->Position();
  Tween::Move(collection.obj, start + Vec3(0, config.MoveUpDis, 0), config.MoveUpTime);
  Tween::Fade(collection.renderer, 0, config.MoveUpTime).OnComplete(*collection.obj, [this, collection] {
    Park(collection);
    Despawn(collection.targetType, collection);
  });
}

void DailyTaskManager::InitCollectionPools() {
  if (!mIsOpen_) return;
  std::vector<DailyTaskHandlerPtr> tasks;
  for (const auto& [key, handler] : mDailyTaskDict_) tasks.push_back(handler);
  TaskCollectionPool::Instance().Init(tasks, TaskCollectionPool::kInitialSize);
}

void DailyTaskManager::ResetCollectionPools() {
  if (!mIsOpen_) return;
  Log::Info("重置任务收集对象池");
  TaskCollectionPool::Instance().Reset();
}

void DailyTaskManager::DoCollectAnim(TaskTarget target, Vec3 startPosition) {
  if (!mIsOpen_) return;
  const Collected* entry = collection_.Find(target);
  // Icons stop once the buffer holds what the task still needed at the last rebuild: with a need
  // of 12, none rises from an amount of 12 on.
  if (!entry || entry->amount.value_or(0) >= entry->need || !IsInLevel()) return;
  // A puzzle task whose row shows no icons has no queue: the pool says so for every piece.
  TaskCollectionPool& pool = TaskCollectionPool::Instance();
  const auto icon = pool.Spawn(target);
  if (!icon || !icon->obj) return;
  icon->obj->SetPosition(startPosition);
  pool.DoAnim(*icon);
}

}  // namespace Zorvik

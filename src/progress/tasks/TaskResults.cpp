#include <utility>

#include "core/config/ConfigManager.h"
#include "engine/base/Log.h"
#include "progress/tasks/DailyTaskManager.h"
#include "progress/tasks/TaskGlobalConfig.h"
#include "progress/tasks/TaskItem.h"
#include "ui/window/UIManager.h"

namespace Zorvik {
namespace {

// Above the screen, from where a result row slides down into view.
constexpr float kResultStartY = 1200;

}  // namespace

void DailyTaskManager::TaskResultHandle(std::function<void()> onComplete) {
  LockForResults();
  taskResult_.clear();
  resultCounts_.clear();
  nextResult_ = 0;
  int index = 0;
  for (const auto& [target, entry] : collection_) {
    const int amount = entry.amount.value_or(0);
    if (amount < 1) continue;
    for (const auto& [key, handler] : mDailyTaskDict_) {
      const DailyTask* task = handler->Data();
      if (!task || task->TargetType() != target) continue;
      const Ref<Node> tip = UIManager::Instance().ShowTip("TaskItemView");
      if (!tip) continue;
      const TaskData row = ConfigManager::Instance().taskDict.ValueOr(task->Id);
      auto item = std::make_shared<TaskItem>(*task, row, tip, ++index, true);
      tip->SetLocalPosition(Vec3(0, kResultStartY * ResultHeightScale(), 0));
      resultCounts_.push_back({task->AlreadyCount - amount, task->AlreadyCount});
      taskResult_.push_back(std::move(item));
    }
  }
  resultTotal_ = static_cast<int>(taskResult_.size());
  resultDone_ = 0;
  resultComplete_ = std::move(onComplete);
  if (resultTotal_ == 0) {
    if (resultComplete_) resultComplete_();
    return;
  }
  ShowNextResult();
}

// The timer that lifts the lock goes with the scene, so leaving the scene lifts it too (`EndResultLock`): a book opened
// meanwhile must not start without input.
void DailyTaskManager::LockForResults() {
  SetClickLock(true);
  isResultLocked_ = true;
  After(events_, TaskConfig().ClickLockTime, [this] { EndResultLock(); });
}

void DailyTaskManager::EndResultLock() {
  if (std::exchange(isResultLocked_, false)) SetClickLock(false);
}

void DailyTaskManager::ShowNextResult() {
  if (nextResult_ >= taskResult_.size()) return;
  const std::size_t index = nextResult_++;
  const auto [from, to] = resultCounts_[index];
  taskResult_[index]->TaskResultHandle(from, to, [this] {
    if (++resultDone_ < resultTotal_) return;
    std::function<void()> done = std::move(resultComplete_);
    if (done) done();
    // The last row is still inside its own callback; the rows go in the next frame.
    After(events_, 0, [this] {
      taskResult_.clear();
      resultCounts_.clear();
    });
  });
  After(events_, TaskConfig().EnterAnimInterval, [this] { ShowNextResult(); });
}

}  // namespace Zorvik

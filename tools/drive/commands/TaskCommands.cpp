/*
 * Reports the daily tasks, the gift progress and the stars as state fields, and registers commands
 * that open the tasks, announce the hall and add progress. The fields may be read at any moment:
 * they ask IsLoaded first and give an empty or zero value until the save is there. The commands
 * call FinishLoading before they touch a manager.
 */
#include "core/ConstDefine.h"
#include "core/save/DataManager.h"
#include "drive/Registry.h"
#include "drive/Roads.h"
#include "engine/base/Error.h"
#include "progress/achievements/AchievementManager.h"
#include "progress/tasks/DailyTaskManager.h"

namespace Drive {
namespace {

using namespace Zorvik;

// Exists is asked first, so that Instance is not reached while there is no DataManager.
bool IsLoaded() {
  return DataManager::Exists() && DataManager::Instance().IsLoaded();
}

Engine::JsonValue DescribeTasks() {
  Engine::JsonValue tasks = Engine::JsonValue::Array();
  if (!IsLoaded()) return tasks;
  for (const auto& [key, handler] : DailyTaskManager::Instance().DailyTaskDict()) {
    const DailyTask* task = handler->Data();
    // A handler without data is left out, so the list can be shorter than the dictionary.
    if (!task) continue;
    tasks.Append(Engine::JsonValue::Object({{"id", task->Id},
                                            {"target", Engine::EnumName(task->TargetType())},
                                            {"count", task->AlreadyCount},
                                            {"need", task->Need()},
                                            {"finished", task->HasCompeleted},
                                            {"claimed", task->HasGottenPrize}}));
  }
  return tasks;
}

const StateField kTasks("tasks", [] { return DescribeTasks(); });
const StateField kGiftProgress("giftBox", [] {
  // Gives a value without the three keys, which a reader can tell from a real progress of 0.
  if (!IsLoaded()) return Engine::JsonValue();
  const DailyTaskManager& tasks = DailyTaskManager::Instance();
  return Engine::JsonValue::Object(
      {{"progress", tasks.GiftProgressCnt()}, {"need", tasks.GiftNeedCnt()}, {"gift", tasks.GiftId()}});
});
const StateField kStars("stars", [] { return IsLoaded() ? AchievementManager::Instance().CurStarCnt() : 0; });

// Opens the module as the hall would, and lets it draw.
const Command kOpenTasks("tasks open", "", [](Driver& driver, Arguments&) {
  FinishLoading(driver);
  DailyTaskManager& tasks = DailyTaskManager::Instance();
  // Open is skipped when the module is open already, but the refresh runs either way.
  if (!tasks.IsOpen()) tasks.Open(true);
  tasks.OpenRefreshTask(true);
});

// What the hall announces each time it is shown, for as long as the game has no hall of its own here.
const Command kHallShown("tasks hall", "", [](Driver& driver, Arguments&) {
  FinishLoading(driver);
  Bus::Publish(ConstDefine::Event_ComeBackToHallView, Ref<UI::HallView>());
});

const Command kAddTask("tasks add", "TARGET COUNT", [](Driver& driver, Arguments& arguments) {
  FinishLoading(driver);
  const std::string name = arguments.Word();
  // An unknown name throws here, before any progress is added.
  const auto target = Engine::ParseEnum<TaskTarget>(name);
  if (!target) throw Engine::Error("no task target is called {}", name);
  DailyTaskManager::Instance().AddTaskTarget(*target, arguments.Int(), true);
});

const Command kAddAchievement("achievement add", "ID COUNT", [](Driver& driver, Arguments& arguments) {
  FinishLoading(driver);
  // Read in a statement of its own: C++ does not fix the order in which a call's arguments are
  // evaluated, so two reads inside AddNum could swap the ID and the count.
  const int id = arguments.Int();
  AchievementManager::Instance().AddNum(id, arguments.Int());
});

}  // namespace
}  // namespace Drive

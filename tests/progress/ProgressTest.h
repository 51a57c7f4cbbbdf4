#pragma once

#include <string>

#include "core/ConstDefine.h"
#include "core/save/DataManager.h"
#include "drive/Roads.h"
#include "engine/assets/Resources.h"
#include "engine/base/Diagnostics.h"
#include "engine/platform/Clock.h"
#include "progress/achievements/AchievementManager.h"
#include "progress/recorders/RecorderManager.h"
#include "progress/tasks/DailyTaskManager.h"
#include "support/game/GameTest.h"

namespace Zorvik {

/// The game with its task module open. Windows that other features provide may be missing; nothing else may.
class ProgressTest : public Drive::GameTest {
protected:
  /// Every draw gives the same day: two chapter tasks, and ten blue drops of one genre or the other.
  static constexpr std::string_view kOneDayOfTasks = R"([
    {"id": 1, "genre": 1, "contentPre": "Read", "count": 1, "contentSuf": "chapter", "target": "ReadChapter",
     "assets": "menu_book", "rewardId": 1013, "rewardCount": 10},
    {"id": 2, "genre": 1, "contentPre": "Start", "count": 2, "contentSuf": "chapters", "target": "ReadNewChapter",
     "assets": "icon_book", "rewardId": 1013, "rewardCount": 5},
    {"id": 3, "genre": 2, "contentPre": "Collect", "count": 10, "contentSuf": "drops", "target": "CollectColor2",
     "assets": "f2", "rewardId": 1014, "rewardCount": 1, "isIconShow": true},
    {"id": 4, "genre": 4, "contentPre": "Collect", "count": 10, "contentSuf": "drops", "target": "CollectColor2",
     "assets": "f2", "rewardId": 1014, "rewardCount": 1}
  ])";

  ~ProgressTest() override { Engine::Resources::Reset(); }

  void TearDown() override {
    for (const std::string& name : Engine::Diagnostics::Missing()) {
      if (name != "template HallView" && name != "template ItemFlyView" && name != "template RewardView" &&
          name != "template UILevelPanel")
        ADD_FAILURE() << "missing: " << name;
    }
    Game().AcceptMissing();
    GameTest::TearDown();
  }

  /// Opens the module as the hall does, and lets it draw from that table of tasks.
  void OpenTasks(std::string_view table = kOneDayOfTasks) {
    table_ = table;
    Engine::Resources::Supply("Json/task", table_);
    // A new player starts in the first book; the day's tasks turn in the hall.
    Run("hall\ntasks open");
  }
  void Restart() {
    // Quitting forgets what was supplied.
    Game().Quit();
    if (!table_.empty()) Engine::Resources::Supply("Json/task", table_);
    Game().Launch(options.firstScene);
    Run("hall");
  }

  std::string table_;

  static RecorderManager& Recorders() { return RecorderManager::Instance(); }
  static DailyTaskManager& Tasks() { return DailyTaskManager::Instance(); }
  static AchievementManager& Achievements() { return AchievementManager::Instance(); }

  static const DailyTask& TaskOf(TaskTarget target) {
    for (const auto& [key, handler] : Tasks().DailyTaskDict()) {
      if (handler->Data() && handler->Data()->TargetType() == target) return *handler->Data();
    }
    throw Engine::Error("no task counts {}", target);
  }
};

}  // namespace Zorvik

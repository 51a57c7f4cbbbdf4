#include <utility>

#include <gmock/gmock.h>

#include "core/app/GameDriver.h"
#include "engine/assets/Resources.h"
#include "level/EliminateManager.h"
#include "match3/board/Managers.h"
#include "match3/rules/turn/LevelStateManager.h"
#include "support/game/LevelTest.h"

namespace Zorvik {
namespace {

using namespace Match3Core;
using testing::ElementsAre;

using AutoPlayTest = Drive::GameTest;

// The first three levels are plain boards here; auto-play wins them in turn and goes on to the fourth.
TEST_F(AutoPlayTest, PlaysLevelAfterLevelInOrder) {
  const std::string board =
      Sketch{.rows = std::vector<std::string>(6, "* * * * * *"), .goals = "[target_s0]6[target_s0]"};
  for (int level = 1; level <= 3; ++level)
    Resources::Supply(fmt::format("Levels/MainMap/level_001_{:03}", level), board);
  Run("level 1");
  GameDriver::Instance().AutoPlayMode = true;

  // The level that each start of play is under.
  std::vector<int> played;
  bool wasPlaying = false;
  Game().Until(
      [&] {
        const bool isPlaying = Managers::stateManager && Managers::stateManager->State == LevelState::Gaming;
        if (isPlaying && !std::exchange(wasPlaying, isPlaying))
          played.push_back(EliminateManager::Instance().Prepare2Level());
        wasPlaying = isPlaying;
        return played.size() == 4;
      },
      "the third level won", 600);
  EXPECT_THAT(played, ElementsAre(1, 2, 3, 4));
  EXPECT_EQ(EliminateManager::Instance().LastLevel(), 3);
}

}  // namespace
}  // namespace Zorvik
